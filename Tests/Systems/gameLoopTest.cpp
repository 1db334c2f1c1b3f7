/*
 * Drives a game loop by ticking the engine, with probes that write each call they get into one
 * shared log, and compares that log with the expected order. Probes join one or more of the loop's
 * listener sets, and the set decides which calls they hear. The sets are the probes' only owners,
 * so a probe can die once it has left them all.
 */
#include "Support/testCore.h"

#include <gmock/gmock.h>

namespace kelbrin::vorthane {
namespace {

using Calls = std::vector<std::string>;

struct Probe : GameObject {
    Probe(std::string probeName, Calls& log) : name(std::move(probeName)), calls(log) {}

    // The step runs before the name is logged, so whatever it sets off stands ahead of its own
    // name. A probe that removes itself in its step still writes to its members afterwards, so the
    // loop has to keep it alive until this returns.
    void onGameLoopEnterFrame() override {
        if (onStep) {
            onStep();
        }
        calls.push_back(name);
    }
    void pause() override { calls.push_back("pause " + name); }
    void resume() override { calls.push_back("resume " + name); }
    void updateCurrentSpeed() override { calls.push_back("speed " + name); }
    // Tells an end that comes from the loop from any other. No log expected below holds a "leave",
    // so taking a member out of a set must not deactivate it.
    void deactivate(bool fromLoop) override { calls.push_back((fromLoop ? "end " : "leave ") + name); }

    std::string name;
    Calls& calls;
    Callback onStep;
};

struct GameLoopTest : testing::Test, TestCore {
    Calls calls;
    GameLoop& loop = core.gameLoop.prepare();
    EventListeners& regular = loop.regularFrameEventListeners;

    // Only the set holds the probe.
    Probe& join(EventListeners& set, const std::string& name) {
        // The local pointer dies on return, so the reference is good only while some set still
        // holds the probe.
        const auto probe = std::make_shared<Probe>(name, calls);
        set.add(*probe);
        return *probe;
    }

    // The result also holds what was logged since the last call, so the effects of an order come
    // before the steps of the tick that follows it.
    Calls callsUpToNextTick() {
        engine.tick();
        return std::exchange(calls, {});
    }
};

TEST_F(GameLoopTest, EachSetGetsItsOwnCallsAndRepeatedOrdersDoNothing) {
    // "boss" is in two sets and so hears each pause, resume, speed change and end twice, but steps
    // once a tick, because the non-frame set gets no steps. "belt" only steps.
    loop.regularNonFrameEventListeners.add(join(regular, "boss"));
    join(loop.regularNonFrameEventListeners, "pod");
    join(loop.systemFrameEventListeners, "belt");
    const auto twice = [&](const std::function<void(GameLoop&)>& order) {
        order(loop);
        order(loop);
        return callsUpToNextTick();
    };

    EXPECT_EQ(twice(&GameLoop::pause), Calls{});
    // Ending a loop that has not started leaves it able to start. Ending one that has run is
    // final, as the last two orders below show.
    EXPECT_EQ(twice(&GameLoop::deactivate), Calls{});
    EXPECT_EQ(twice(&GameLoop::activate), (Calls{"belt", "boss"}));
    EXPECT_EQ(twice(&GameLoop::resume), (Calls{"belt", "boss"}));
    EXPECT_EQ(twice(&GameLoop::pause), (Calls{"pause boss", "pause boss", "pause pod"}));
    loop.propagatePowerLevelChange();
    EXPECT_EQ(callsUpToNextTick(), (Calls{"speed boss", "speed boss", "speed pod"}));
    EXPECT_EQ(twice(&GameLoop::resume), (Calls{"resume boss", "resume boss", "resume pod", "belt", "boss"}));
    EXPECT_EQ(twice(&GameLoop::deactivate), (Calls{"end boss", "end boss", "end pod"}));
    EXPECT_EQ(twice(&GameLoop::activate), Calls{});
    EXPECT_EQ(twice(&GameLoop::pause), Calls{});
}

TEST_F(GameLoopTest, ItsTimersPauseAndEndWithIt) {
    Owner timers{loop.timerNonFrameEventListeners};
    int fired = 0;
    timers.every(100ms, [&] { ++fired; });
    loop.activate();

    // The timer needs 100 ms of running time. It gets 50 before the pause and 50 after it, and the
    // 1000 between count for nothing.
    advance(50ms);
    loop.pause();
    advance(1000ms);
    EXPECT_EQ(fired, 0);
    loop.resume();
    advance(50ms);
    EXPECT_EQ(fired, 1);
    loop.deactivate();
    advance(1000ms);
    EXPECT_EQ(fired, 1);
}

TEST_F(GameLoopTest, MembersMayJoinAndLeaveInTheMiddleOfAWalk) {
    Probe& belt = join(loop.systemFrameEventListeners, "belt");
    Probe& first = join(regular, "first");
    Probe& second = join(regular, "second");
    // "third" is already a member, so this second joining must not give it a second step.
    regular.add(join(regular, "third"));
    // The system set is walked before the regular one, so "activated" still gets its step in the
    // same tick.
    belt.onStep = [&] {
        join(regular, "activated");
        loop.systemFrameEventListeners.remove(belt);
    };
    // A change to the set being walked works differently for each side: "second" leaves before its
    // turn and is skipped, while "late" joins during the walk and waits for the next tick.
    first.onStep = [&] {
        regular.remove(first);
        regular.remove(second);
        regular.remove(second);
        join(regular, "late");
    };
    // Taken while the set still owns the probe. It must have expired after the tick, which shows
    // that the loop lets go of a leaver once the walk is over.
    const std::weak_ptr<GameObject> leaver = first.weak_from_this();
    loop.activate();

    EXPECT_EQ(callsUpToNextTick(), (Calls{"belt", "first", "third", "activated"}));
    EXPECT_TRUE(leaver.expired());
    EXPECT_EQ(callsUpToNextTick(), (Calls{"third", "activated", "late"}));
}

TEST_F(GameLoopTest, KeepsTheOrderOfJoiningThroughHeavyTurnover) {
    std::vector<Probe*> survivors;
    for (int number = 0; number < 100; ++number) {
        Probe& probe = join(regular, std::to_string(number));
        // Numbers 24, 49, 74 and 99 stay. With the second of them, 49, removed below, three are
        // left in their order of joining.
        if (number % 25 == 24) {
            survivors.push_back(&probe);
        } else {
            regular.remove(probe);
        }
    }
    regular.remove(*survivors[1]);
    loop.activate();

    EXPECT_EQ(callsUpToNextTick(), (Calls{"24", "74", "99"}));
}

TEST_F(GameLoopTest, AMemberThatPausesTheLoopStopsTheRestOfTheFrame) {
    join(regular, "first").onStep = [&] { loop.pause(); };
    join(regular, "second");
    loop.activate();

    // Both members hear of the pause inside the first one's step, which then logs its own name.
    // "second" never gets its step.
    EXPECT_EQ(callsUpToNextTick(), (Calls{"pause first", "pause second", "first"}));
}

// After clean() the reference `loop` must not be used, yet the walk that called this step still
// has to return without harm, and the probe still has to log its name.
TEST_F(GameLoopTest, MayBeTornDownFromInsideItsOwnStep) {
    join(loop.systemFrameEventListeners, "belt").onStep = [&] {
        loop.deactivate();
        core.gameLoop.clean();
    };
    join(regular, "enemy");
    loop.activate();

    EXPECT_EQ(callsUpToNextTick(), (Calls{"end enemy", "belt"}));
    EXPECT_FALSE(core.gameLoop);
}

} // namespace
} // namespace kelbrin::vorthane
