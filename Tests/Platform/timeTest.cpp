/*
 * Checks timers, tweens, coroutine tasks and event listeners that hang on a tree of owners, where
 * pausing, cancelling or ending an owner must reach what hangs below it. Callbacks and tasks
 * append letters to a log, so one string comparison shows both what ran and in which order. Time
 * moves when a test calls tick or advance, at sixty ticks a second, so 50 ms is exactly three
 * ticks. The frame pacer at the end is fed made-up clock readings instead.
 */
#include "Platform/Time/framePacer.h"
#include "Support/testEngine.h"

#include <gmock/gmock.h>

namespace kelbrin {
namespace {

struct Time : testing::Test, TestEngine {
    Owner owner{engine.owner};
    std::string log;

    Callback note(char mark) {
        return [this, mark] { log += mark; };
    }
};

TEST_F(Time, TimersFireInTheFirstTickAtOrAfterTheirTimeEarliestFirstThenInOrderOfArming) {
    tick(7);
    owner.after(50ms, note('c'));
    owner.after(51ms, note('e'));
    owner.after(40ms, note('b'));
    owner.after(50ms, note('d'));
    owner.after(0ms, note('a'));
    // The third tick falls at exactly 50 ms, so c and d must not slip into the fourth through
    // rounding. Due at 40 ms, b shares that tick but goes first, and e has to wait until 66.7 ms.
    for (const char* expected : {"a", "a", "abcd", "abcde"}) {
        tick();
        EXPECT_EQ(log, expected);
    }
}

TEST_F(Time, AChainMakesAtMostOneStepATickAndKeepsItsAveragePeriod) {
    int quickSteps = 0;
    int slowSteps = 0;
    int repeats = 0;
    const Callback quick = [&] { ++quickSteps, owner.after(1ms, quick); };
    const Callback slow = [&] { ++slowSteps, owner.after(160ms, slow); };
    owner.after(1ms, quick);
    owner.after(160ms, slow);
    owner.every(1ms, [&] { ++repeats; });
    advance(16s);
    EXPECT_EQ(quickSteps, 16 * 60);
    EXPECT_EQ(repeats, 16 * 60);
    // 160 ms is 9.6 ticks. Rounding each step up to ten ticks would give 96 steps; 100 need each
    // delay to count from when the last step was due.
    EXPECT_EQ(slowSteps, 100);
}

TEST_F(Time, ACountedTimerEndsWithItsEndCallbackUnlessItsLastCallCancelsIt) {
    owner.every(100ms, note('x'), 2, note('.'));
    Timer cancelled = owner.every(
        300ms, [&] { cancelled.cancel(); }, 1, note('!'));
    advance(1s);
    EXPECT_EQ(log, "xx.");
}

TEST_F(Time, PausingHoldsEverythingBelowIncludingWhatIsArmedDuringThePause) {
    Owner child{owner};
    const auto box = engine.display.root().addRectangle({}, WHITE);
    child.after(100ms, note('a'));
    child.tween(box, {.time = 100ms, .x = 60});
    advance(50ms);
    owner.pause();
    // Armed during the pause, so its 100 ms begin at the resume: six ticks, three more than a
    // still needs.
    child.after(100ms, note('b'));
    advance(5s);
    EXPECT_NEAR(box->x, 30, 1e-6);
    owner.resume();
    tick(2);
    EXPECT_EQ(log, "");
    tick();
    EXPECT_EQ(log, "a");
    EXPECT_EQ(box->x, 60);
    tick(3);
    EXPECT_EQ(log, "ab");
}

TEST_F(Time, ACallbackMayPauseCancelOrDestroyWhatIsDueInTheSameTick) {
    Owner paused{owner};
    Owner cancelled{owner};
    Owner belowCancelled{cancelled};
    auto destroyed = std::make_unique<Owner>(owner);
    // Armed first, so it runs before the other timers due in the same tick. It destroys its own
    // owner and still writes the log, so a running callback has to outlive its owner.
    destroyed->after(1ms, [&] {
        paused.pause();
        cancelled.cancelTimers();
        destroyed.reset();
        log += 'a';
    });
    for (Owner* each : {&paused, &belowCancelled, destroyed.get()}) {
        each->after(1ms, note('!'));
    }
    // This also drops the timer just armed on the owner below. The next line arms another, for the
    // callback to cancel during the tick.
    cancelled.cancelTimers();
    belowCancelled.after(1ms, note('!'));
    owner.after(1ms, note('b'));
    tick(3);
    cancelled.after(1ms, note('c'));
    tick();
    EXPECT_EQ(log, "abc");
}

TEST_F(Time, ATweenStartsFromWhereTheObjectIsAfterItsDelayAndCompletesEvenIfItIsRemoved) {
    const auto box = engine.display.root().addRectangle({}, WHITE);
    owner.tween(box, {.time = 200ms, .delay = 100ms, .y = 110, .easing = easing::outQuad}, note('.'));
    advance(50ms);
    box->moveTo({5, 10});
    advance(150ms);
    EXPECT_EQ(box->x, 5);
    // Halfway through its 200 ms outQuad yields 0.75, so y is 10 + 0.75 × 100 = 85, counted from
    // where the box stood when the delay ended.
    EXPECT_NEAR(box->y, 85, 1e-6);
    box.remove();
    advance(100ms);
    EXPECT_EQ(log, ".");
}

struct Signal {
    char mark;
};

Task inner(Owner& owner, std::string& log) {
    co_await owner.after(100ms);
    log += 'b';
    log += (co_await owner.next<Signal>()).mark;
}

// The unnamed pointer lives in the coroutine's frame, so its use count tells the test whether the
// frame has been freed.
Task outer(Owner& owner, std::string& log, std::shared_ptr<int>) {
    log += 'a';
    const Timer longOver = owner.after(1ms);
    co_await inner(owner, log);
    // Fired during inner's first wait; awaiting it now must carry on instead of hanging.
    co_await Timer{longOver};
    co_await owner.after(100ms);
    log += 'd';
}

TEST_F(Time, ATaskReadsTopToBottomAndStopsWhereverItsOwnerGoes) {
    const Callback steps[] = {[&] { advance(100ms); }, [&] { engine.events.send(Signal{'c'}); },
                              [&] { advance(100ms); }};
    for (std::size_t stepsBeforeEnd = 0; stepsBeforeEnd <= std::size(steps); ++stepsBeforeEnd) {
        log.clear();
        const auto held = std::make_shared<int>();
        Owner parent{owner};
        Owner runner{parent};
        runner.run(outer(runner, log, held));
        for (std::size_t step = 0; step < std::size(steps); ++step) {
            if (step == stepsBeforeEnd) {
                // At step 1 the task is waiting for a signal, not a timer, and cancelling timers
                // must stop it all the same.
                step % 2 == 0 ? parent.end() : parent.cancelTimers();
                EXPECT_EQ(held.use_count(), 1);
            }
            steps[step]();
        }
        EXPECT_EQ(log, std::string("abcd", stepsBeforeEnd + 1));
    }
}

Task selfDestroying(std::unique_ptr<Owner>& doomed, Owner& clock, std::string& log) {
    co_await doomed->after(1ms);
    doomed.reset();
    log += 'a';
    co_await clock.after(1ms);
    log += '!';
}

TEST_F(Time, ATaskThatDestroysItsOwnOwnerRunsOnlyToItsNextWait) {
    auto doomed = std::make_unique<Owner>(owner);
    doomed->run(selfDestroying(doomed, owner, log));
    tick(5);
    EXPECT_EQ(log, "a");
}

TEST_F(Time, ListenersMayLeaveJoinAndSendDuringADelivery) {
    auto leaver = std::make_unique<Owner>(owner);
    Owner first{owner};
    Owner joiner{owner};
    Owner last{owner};
    // Signal 2 is delivered in full inside the delivery of 1: to last, then to joiner. Having
    // joined during the delivery of 1, joiner does not hear that one.
    first.listen<Signal>([&](const Signal& signal) {
        first.stopListening<Signal>();
        leaver.reset();
        joiner.listen<Signal>([&](const Signal& heard) { log += std::string{'j', heard.mark}; });
        engine.events.send(Signal{'2'});
        log += std::string{'f', signal.mark};
    });
    leaver->listen<Signal>(note('!'));
    last.listen<Signal>(note('!'));
    // Replaces this owner's earlier listener for the same event, so no exclamation mark is logged.
    last.listen<Signal>([&](const Signal& signal) { log += std::string{'l', signal.mark}; });
    engine.events.send(Signal{'1'});
    EXPECT_EQ(log, "l2j2f1l1");
}

TEST_F(Time, AnEndedOwnerTakesItsDisplayObjectsAlongAndAcceptsNothingMore) {
    const auto box = owner.own(engine.display.root().addGroup());
    const auto lateAnswer = owner.guard(note('!'));
    owner.end();
    Owner bornDead{owner};
    bornDead.after(1ms, note('!'));
    bornDead.listen<EnterFrame>(note('!'));
    Callback{lateAnswer}();
    tick(2);
    EXPECT_FALSE(box);
    EXPECT_EQ(log, "");
    EXPECT_EQ(engine.scheduler.pendingCount() + engine.events.listenerCount(), 0u);
}

TEST_F(Time, ATaskMayHoldTheLastReferenceToAnOwnerAboveItsOwn) {
    struct Family {
        Owner parent;
        Owner child{parent};

        explicit Family(Owner& above) : parent(above) {}
        static Task keep(std::shared_ptr<Family> family) { co_await family->child.after(1s); }
    };
    // Not make_shared: the weak pointer would keep the memory, and ASan would miss a late use of it.
    std::shared_ptr<Family> family = std::make_unique<Family>(owner);
    const std::weak_ptr watched = family;
    // The task holds the family and the family's child holds the task, so after the reset only
    // ending the owner above frees them.
    family->child.run(Family::keep(family));
    family.reset();
    owner.end();
    EXPECT_TRUE(watched.expired());
}

TEST(FramePacer, GivesSixtyTicksASecondOnAnyDisplayAndOnlyAFewAfterAStall) {
    for (const int framesASecond : {24, 60, 144}) {
        FramePacer pacer{0ms};
        int ticks = 0;
        for (int frame = 1; frame <= 10 * framesASecond; ++frame) {
            ticks += pacer.takeDueTicks(Millis{1000.0 * frame / framesASecond});
        }
        EXPECT_EQ(ticks, 601) << framesASecond;
        // The clock jumps by 50 s, worth 3000 ticks. The excess is dropped rather than owed, as
        // the next tick is then nearly a full period away.
        EXPECT_EQ(pacer.takeDueTicks(60s), FramePacer::MOST_TICKS_A_FRAME);
        EXPECT_GT(pacer.timeToNextTick(60s), 16ms);
    }
}

} // namespace
} // namespace kelbrin
