#pragma once

#include "Platform/Base/callback.h"
#include "Platform/Time/clock.h"
#include "Platform/Time/lifetime.h"
#include "Platform/Time/task.h"

#include <memory>
#include <optional>
#include <vector>

namespace kelbrin {

// Anything that runs on the clock: a timer or a tween.
struct Scheduled {
    Lifetime lifetime;
    Millis due{};
    Millis period{};
    // Calls of `onDue` still to come; negative for ever.
    int repeats = 1;
    Callback onDue;
    Callback onEnd;
    // Called every tick with the time still to go; this is what makes a tween.
    std::function<void(Millis remaining)> onTick;
    bool isPaused = false;
    bool isOver = false;
    bool hasRunOut = false;

    bool isPending() const { return !isOver && lifetime.isAlive(); }
};

// A handle on a timer or a tween. Dropping it changes nothing; using it when all is over, or empty, is harmless.
// A Task may co_await it to go on when it has run to its end.
class Timer {
public:
    Timer() = default;
    explicit Timer(std::shared_ptr<Scheduled> scheduled) : scheduled_(std::move(scheduled)) {}

    // False from the moment its last callback starts.
    bool isPending() const;
    void cancel();
    void pause();
    void resume();

    bool await_ready() const { return scheduled_ && scheduled_->hasRunOut; }
    void await_suspend(Task::Frame frame);
    void await_resume() const {}

private:
    std::shared_ptr<Scheduled> scheduled_;
};

using Tween = Timer;

// Runs the timers and tweens of all Owners.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}

    Millis now() const { return clock_.now(); }

    // `scheduled.due` is filled in: one `period` from now.
    Timer add(Scheduled scheduled);
    void cancelWithin(const Lifetime& lifetime);

    // One pass: tweens move, then what is due fires, earliest first and otherwise in the order of arming.
    void tick();

    std::size_t pendingCount() const;

private:
    void fire(Scheduled& scheduled);
    void forgetFinished();

    const Clock& clock_;
    std::vector<std::shared_ptr<Scheduled>> scheduled_;
    std::vector<Scheduled*> due_;
    std::optional<Millis> dueTimeOfFiring_;
};

} // namespace kelbrin
