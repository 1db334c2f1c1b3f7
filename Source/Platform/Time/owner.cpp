/*
 * Ties timers, tweens, tasks, listeners and display objects to an Owner, so that they go when it
 * ends. Owners form a tree of plain pointers, which each child joins when constructed and leaves
 * in `end`. The scheduler and dispatcher are given copies of the Lifetime, whose shared state can
 * outlast the Owner and tell them that it has ended. `end` may run more than once, as the
 * destructor calls it again.
 */
#include "Platform/Time/owner.h"

#include "Platform/Display/displayObject.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kelbrin {
namespace {

struct TweenedProperty {
    double DisplayObject::*value;
    std::optional<double> TweenTarget::*target;
};

// A property's place in this table is also its place in `starts_`, whose size follows from the
// table.
constexpr TweenedProperty TWEENED_PROPERTIES[] = {
    {&DisplayObject::x, &TweenTarget::x},
    {&DisplayObject::y, &TweenTarget::y},
    {&DisplayObject::rotation, &TweenTarget::rotation},
    {&DisplayObject::xScale, &TweenTarget::xScale},
    {&DisplayObject::yScale, &TweenTarget::yScale},
    {&DisplayObject::alpha, &TweenTarget::alpha},
};

class Interpolation {
public:
    Interpolation(Handle<DisplayObject> object, const TweenTarget& target)
        : object_(std::move(object)), target_(target) {}

    void operator()(Millis remaining) {
        // The timer's period is delay plus time, so more than `time` remaining means the delay
        // still runs. With a delay of 200 ms and a time of 1000, nothing moves until 1000 or less
        // remains; at 750 the easing is given 0.25.
        if (!object_ || remaining > target_.time) {
            return;
        }
        // With nothing remaining the share is exactly 1, which lands on the target and avoids
        // dividing by a `time` of zero.
        const double share = remaining <= Millis{} ? 1 : target_.easing(1 - remaining / target_.time);
        for (std::size_t index = 0; const auto& [value, target] : TWEENED_PROPERTIES) {
            // The index moves on even for a property without a target, to stay in step with the
            // table.
            std::optional<double>& start = starts_[index++];
            if (const auto& end = target_.*target) {
                // Read at the first call after the delay, not when the tween is made, so changes
                // made meanwhile are the starting point.
                start = start.value_or((*object_).*value);
                (*object_).*value = std::lerp(*start, *end, share);
            }
        }
    }

private:
    Handle<DisplayObject> object_;
    TweenTarget target_;
    std::array<std::optional<double>, std::size(TWEENED_PROPERTIES)> starts_;
};

} // namespace

Owner::Owner(Scheduler& scheduler, Dispatcher& dispatcher) : scheduler_(scheduler), dispatcher_(dispatcher) {
    lifetime_.state_ = std::make_shared<Lifetime::State>();
}

Owner::Owner(Owner& parent) : Owner(parent.scheduler_, parent.dispatcher_) {
    // A child of an ended parent is born ended and never joins its list, where nothing would end
    // it later.
    if (parent.hasEnded()) {
        end();
        return;
    }
    // Through this link a pause of the parent also pauses the child, though the child's own flag
    // stays false.
    lifetime_.state_->parent = parent.lifetime_.state_;
    parent_ = &parent;
    parent.children_.push_back(this);
}

Owner::~Owner() {
    end();
}

Timer Owner::after(Millis delay, Callback callback) {
    return every(delay, std::move(callback), 1);
}

Timer Owner::every(Millis period, Callback callback, int count, Callback onEnd) {
    // With no repeats wanted `callback` is dropped, but `onEnd` still gets its turn through a
    // timer without delay.
    if (count == 0) {
        return after(Millis{}, std::move(onEnd));
    }
    return scheduler_.add({.lifetime = lifetime_,
                           .period = period,
                           .repeats = count,
                           .onDue = std::move(callback),
                           .onEnd = std::move(onEnd)});
}

Tween Owner::tween(Handle<DisplayObject> object, const TweenTarget& target, Callback onComplete) {
    return scheduler_.add({.lifetime = lifetime_,
                           .period = target.delay + target.time,
                           .onEnd = std::move(onComplete),
                           .onTick = Interpolation{std::move(object), target}});
}

void Owner::run(Task task) {
    if (hasEnded()) {
        return;
    }
    // Finished tasks stay in the list until the next `run` clears them out.
    std::erase_if(tasks_, [](const auto& run) { return run->task.isDone(); });
    // Read before `task` is moved from. The task is in the list before its first step, so an `end`
    // or `cancelTimers` called from that step stops it too.
    const Task::Frame frame = task.frame_;
    frame.promise().run = tasks_.emplace_back(std::make_shared<Task::Run>(std::move(task)));
    Task::resumer(frame)();
}

void Owner::pause() {
    lifetime_.state_->isPaused = true;
}

void Owner::resume() {
    lifetime_.state_->isPaused = false;
}

void Owner::cancelTimers() {
    // Tasks stop along with the timers, but listeners and display objects stay and the Owner
    // remains usable.
    scheduler_.cancelWithin(lifetime_);
    // A task may hold Owners of its own, so none is destroyed until the walk over the tree is done.
    std::vector<std::shared_ptr<Task::Run>> stopped;
    takeTasksHereAndBelow(stopped);
}

void Owner::takeTasksHereAndBelow(std::vector<std::shared_ptr<Task::Run>>& taken) {
    for (auto& run : tasks_) {
        run->isStopped = true;
        taken.push_back(std::move(run));
    }
    tasks_.clear();
    for (Owner* child : children_) {
        child->takeTasksHereAndBelow(taken);
    }
}

void Owner::subscribe(std::type_index type, std::function<void(const void*)> hear) {
    // An Owner has at most one listener for an event type; a second replaces the first.
    unsubscribe(type);
    if (!hasEnded()) {
        dispatcher_.add(
            listeners_.emplace_back(std::make_shared<Dispatcher::Listener>(type, lifetime_, std::move(hear))));
    }
}

void Owner::unsubscribe(std::type_index type) {
    const auto found = std::ranges::find(listeners_, type, [](const auto& listener) { return listener->type; });
    // The dispatcher was given this same Listener, so the mark reaches it there; erasing only lets
    // go of this Owner's hold.
    if (found != listeners_.end()) {
        (*found)->hasLeft = true;
        listeners_.erase(found);
    }
}

void Owner::stopListeningToAll() {
    for (const auto& listener : std::exchange(listeners_, {})) {
        listener->hasLeft = true;
    }
}

void Owner::ownDisplayObject(Handle<DisplayObject> object) {
    // An object that arrives after the end is removed at once, as no later `end` would find it a
    // new owner's duty.
    if (hasEnded()) {
        object.remove();
        return;
    }
    // Clears handles whose objects are already gone, so the list does not grow with every object
    // ever owned.
    std::erase_if(displayObjects_, [](const auto& owned) { return !owned; });
    displayObjects_.push_back(std::move(object));
}

void Owner::end() {
    // Destroyed last: a task, here or below, may hold the only reference to the object that this Owner is a member of.
    std::vector<std::shared_ptr<Task::Run>> stopped;
    takeTasksHereAndBelow(stopped);
    // Set before the rest is taken down, so that a call back into this Owner from there can add no
    // task, listener or object.
    lifetime_.state_->hasEnded = true;
    if (parent_) {
        // The parent is forgotten as the child leaves its list, so a second `end` does not reach
        // for it again.
        std::erase(std::exchange(parent_, nullptr)->children_, this);
    }
    // Each child takes itself off this list as it ends, so the loop takes the last one until none
    // is left instead of iterating.
    while (!children_.empty()) {
        children_.back()->end();
    }
    stopListeningToAll();
    for (const auto& object : std::exchange(displayObjects_, {})) {
        object.remove();
    }
}

} // namespace kelbrin
