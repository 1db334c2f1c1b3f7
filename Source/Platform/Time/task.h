#pragma once

#include "Platform/Base/callback.h"

#include <coroutine>
#include <memory>
#include <utility>

namespace kelbrin {

// A timed sequence written as a coroutine. It does nothing until an Owner runs it or another Task awaits it, and it is
// never resumed once its Owner has ended or cancelled it. A task that ends its own Owner runs on to its next co_await.
//
// Take parameters by value: references would dangle after the first co_await. And GCC 12 mishandles lambdas and braced
// temporaries holding strings or vectors inside a co_await expression, so give those a name first.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    // A task that an Owner is running, with the tasks it awaits.
    struct Run;

    struct promise_type {
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::weak_ptr<Run> run;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) const noexcept { return frame.promise().caller; }
        };

        Task get_return_object() { return Task{Frame::from_promise(*this)}; }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const { throw; }
    };

    Task(Task&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    ~Task() {
        if (frame_) {
            frame_.destroy();
        }
    }

    bool isDone() const { return frame_.done(); }

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller) {
        frame_.promise() = {caller, caller.promise().run};
        return frame_;
    }
    void await_resume() const {}

    // For whatever a task waits on: a callback that resumes `frame`, unless the task has been stopped by then.
    static Callback resumer(Frame frame);

private:
    friend class Owner;

    explicit Task(Frame frame) : frame_(frame) {}

    Frame frame_;
};

struct Task::Run {
    Task task;
    bool isStopped = false;
};

inline Callback Task::resumer(Frame frame) {
    return [frame, weakRun = frame.promise().run] {
        // Holding the run keeps the frame whole even if the task stops itself.
        if (const auto run = weakRun.lock(); run && !run->isStopped) {
            frame.resume();
        }
    };
}

} // namespace kelbrin
