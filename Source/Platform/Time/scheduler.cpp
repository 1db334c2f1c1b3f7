/*
 * Keeps timers and tweens in one list and advances them once a tick. A pass first moves the tweens
 * and gathers what is due, then fires that, and last drops what is over. Timer handles share their
 * entry with the list, so cancelling or pausing only sets flags, which are checked again before an
 * entry fires. What a firing callback arms is not among those gathered and waits for a later tick.
 */
#include "Platform/Time/scheduler.h"

#include <algorithm>

namespace kelbrin {
namespace {

bool isHeld(const Scheduled& scheduled) {
    return scheduled.isPaused || scheduled.lifetime.isPaused();
}

} // namespace

bool Timer::isPending() const {
    return scheduled_ && scheduled_->isPending();
}

void Timer::cancel() {
    if (scheduled_) {
        scheduled_->isOver = true;
        // Keeps `fire` from going on to `onEnd` when the last `onDue` cancels its own timer.
        scheduled_->hasRunOut = false;
    }
}

void Timer::pause() {
    if (scheduled_) {
        scheduled_->isPaused = true;
    }
}

void Timer::resume() {
    if (scheduled_) {
        scheduled_->isPaused = false;
    }
}

void Timer::await_suspend(Task::Frame frame) {
    if (isPending()) {
        // The task resumes after any `onEnd` already set. Awaiting a cancelled timer registers
        // nothing, so the task stays suspended.
        scheduled_->onEnd = [onEnd = std::move(scheduled_->onEnd), resume = Task::resumer(frame)] {
            if (onEnd) {
                onEnd();
            }
            resume();
        };
    }
}

Timer Scheduler::add(Scheduled scheduled) {
    // A timer due at 100 but fired at 110 makes one of 50 armed in its callback due at 150, not
    // 160. Tweens count from now.
    const bool continuesChain = dueTimeOfFiring_ && !scheduled.onTick;
    scheduled.due = (continuesChain ? *dueTimeOfFiring_ : now()) + scheduled.period;
    return Timer{scheduled_.emplace_back(std::make_shared<Scheduled>(std::move(scheduled)))};
}

void Scheduler::cancelWithin(const Lifetime& lifetime) {
    for (const auto& scheduled : scheduled_) {
        if (scheduled->lifetime.isWithin(lifetime)) {
            Timer{scheduled}.cancel();
        }
    }
}

void Scheduler::tick() {
    const Millis time = now();
    due_.clear();
    for (const auto& scheduled : scheduled_) {
        if (!scheduled->isPending()) {
            continue;
        }
        if (isHeld(*scheduled)) {
            // Moves the due time along with the clock, so that the time still to go stays the same
            // while held.
            scheduled->due += TICK;
            continue;
        }
        const bool isDue = hasReached(time, scheduled->due);
        if (scheduled->onTick) {
            scheduled->onTick(isDue ? Millis{} : scheduled->due - time);
        }
        if (isDue) {
            // After all that are due no later, so that equal times keep the order of arming.
            const auto later = std::ranges::find_if(
                due_, [&](const Scheduled* other) { return !hasReached(scheduled->due, other->due); });
            due_.insert(later, scheduled.get());
        }
    }
    for (Scheduled* scheduled : due_) {
        // An earlier callback may have cancelled or paused it.
        if (scheduled->isPending() && !isHeld(*scheduled)) {
            fire(*scheduled);
        }
    }
    forgetFinished();
}

void Scheduler::fire(Scheduled& scheduled) {
    // An entry five ticks late counts as one tick late, so missed calls are dropped instead of
    // following in a burst.
    const Millis dueTime = std::max(scheduled.due, now() - TICK);
    if (!scheduled.onTick) {
        dueTimeOfFiring_ = dueTime;
    }
    scheduled.due = dueTime + scheduled.period;
    // A count of 3 goes to 2, 1, 0 and ends with the third call; a negative one is never
    // decremented. The flags are set before `onDue`, so the timer is no longer pending inside its
    // last call.
    if (scheduled.repeats > 0 && --scheduled.repeats == 0) {
        scheduled.isOver = true;
        scheduled.hasRunOut = true;
    }
    if (scheduled.onDue) {
        scheduled.onDue();
    }
    // The last call may have cancelled the timer, or ended its Owner.
    if (scheduled.hasRunOut && scheduled.lifetime.isAlive() && scheduled.onEnd) {
        scheduled.onEnd();
    }
    dueTimeOfFiring_.reset();
}

void Scheduler::forgetFinished() {
    // Destroying a callback destroys what it captured, which may arm or cancel timers: so not while the list is walked.
    std::vector<std::shared_ptr<Scheduled>> finished;
    std::erase_if(scheduled_, [&](const auto& scheduled) {
        if (scheduled->isPending()) {
            return false;
        }
        finished.push_back(scheduled);
        return true;
    });
    for (const auto& scheduled : finished) {
        // A Timer handle may still hold the entry, so its callbacks are cleared here to release
        // what they captured.
        scheduled->onDue = nullptr;
        scheduled->onEnd = nullptr;
        scheduled->onTick = nullptr;
    }
}

std::size_t Scheduler::pendingCount() const {
    return std::ranges::count_if(scheduled_, [](const auto& scheduled) { return scheduled->isPending(); });
}

} // namespace kelbrin
