#pragma once

#include "Platform/Display/handle.h"
#include "Platform/Events/dispatcher.h"
#include "Platform/Time/scheduler.h"
#include "Platform/Time/tweenTarget.h"

#include <type_traits>

namespace kelbrin {

// What timers, tweens, tasks and subscriptions belong to. Owners form a tree: all of these end when their Owner or one
// above it ends or is destroyed, and the timers and tweens stand still while it or one above it is paused. Whatever is
// given to an Owner that has ended never runs.
//
// So a class that has an Owner as a member may capture `this` in anything it hands to that Owner.
class Owner {
public:
    static constexpr int FOR_EVER = -1;

    // A root; the engine has one.
    Owner(Scheduler& scheduler, Dispatcher& dispatcher);
    explicit Owner(Owner& parent);
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner();

    Millis now() const { return scheduler_.now(); }

    // Fires in the first tick at or after its time, never in the pass that armed it. Leave out the callback to
    // co_await it. A timer armed by a timer counts from when that one was due, at most one tick back.
    Timer after(Millis delay, Callback callback = {});
    // Calls `callback` `count` times, one `period` apart and at most once a tick, then `onEnd`.
    Timer every(Millis period, Callback callback, int count = FOR_EVER, Callback onEnd = {});
    // Runs to its end, `onComplete` included, even if the object is removed on the way.
    Tween tween(Handle<DisplayObject> object, const TweenTarget& target, Callback onComplete = {});
    // Runs the task up to its first wait, and on from there as its waits end.
    void run(Task task);

    // These three reach the Owners below as well. Pausing does not nest, holds what is armed later too, and does not
    // concern subscriptions.
    void pause();
    void resume();
    void cancelTimers(); // with tweens and tasks; the Owner stays usable

    bool isPaused() const { return lifetime_.isPaused(); }

    // An Owner has at most one listener for a kind of event: listening again replaces it. The listener may take the
    // event or nothing.
    template <class Event, class Hear>
    void listen(Hear hear) {
        subscribe(typeid(Event), [hear = std::move(hear)](const void* event) mutable {
            if constexpr (std::is_invocable_v<Hear&, const Event&>) {
                hear(*static_cast<const Event*>(event));
            } else {
                hear();
            }
        });
    }

    template <class Event>
    void stopListening() {
        unsubscribe(typeid(Event));
    }
    void stopListeningToAll();

    // For co_await: goes on inside the delivery of the next such event, and yields a copy of it.
    template <class Event>
    auto next() {
        return NextEvent<Event>{*this, std::nullopt};
    }

    template <class Event>
    void send(const Event& event) const {
        dispatcher_.send(event);
    }

    // For answers that come from outside: a callback that does nothing once this Owner has ended.
    template <class Function>
    auto guard(Function function) const {
        return [lifetime = lifetime_, function = std::move(function)](auto&&... arguments) mutable {
            if (lifetime.isAlive()) {
                function(std::forward<decltype(arguments)>(arguments)...);
            }
        };
    }

    // Removes the display object when this Owner ends. Returns it.
    template <class T>
    Handle<T> own(Handle<T> object) {
        ownDisplayObject(object);
        return object;
    }

    // For good, with every Owner below.
    void end();
    bool hasEnded() const { return !lifetime_.isAlive(); }
    const Lifetime& lifetime() const { return lifetime_; }

private:
    template <class Event>
    struct NextEvent {
        Owner& owner;
        std::optional<Event> event;

        bool await_ready() const { return false; }
        void await_suspend(Task::Frame frame) {
            owner.listen<Event>([this, &owner = owner, run = frame.promise().run, frame](const Event& heard) {
                owner.stopListening<Event>();
                if (!run.expired()) {
                    event = heard;
                    Task::resumer(frame)();
                }
            });
        }
        Event await_resume() { return std::move(*event); }
    };

    void subscribe(std::type_index type, std::function<void(const void*)> hear);
    void unsubscribe(std::type_index type);
    void ownDisplayObject(Handle<DisplayObject> object);
    void takeTasksHereAndBelow(std::vector<std::shared_ptr<Task::Run>>& taken);

    Scheduler& scheduler_;
    Dispatcher& dispatcher_;
    Lifetime lifetime_;
    Owner* parent_ = nullptr;
    std::vector<Owner*> children_;
    std::vector<std::shared_ptr<Dispatcher::Listener>> listeners_;
    std::vector<std::shared_ptr<Task::Run>> tasks_;
    std::vector<Handle<DisplayObject>> displayObjects_;
};

} // namespace kelbrin
