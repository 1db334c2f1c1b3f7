#pragma once

#include <concepts>
#include <memory>

namespace kelbrin {

class DisplayObject;

// How everyone but its group refers to a display object. It does not keep the object on the display, and tests false
// once the object has been removed. What it then points at is an inert husk without children, body or listeners, so
// that a late use is harmless. Only a handle that never had an object must not be dereferenced.
template <class T>
class Handle {
public:
    Handle() = default;
    explicit Handle(std::shared_ptr<T> object) : object_(std::move(object)) {}
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Handle(const Handle<Derived>& other) : object_(other.object_) {}

    explicit operator bool() const { return object_ && !object_->isRemoved(); }
    T* operator->() const { return object_.get(); }
    T& operator*() const { return *object_; }

    // Takes the object off the display, if there is one and it is still there.
    void remove() const {
        if (object_) {
            object_->remove();
        }
    }

    friend bool operator==(const Handle&, const Handle&) = default;

private:
    template <class>
    friend class Handle;

    std::shared_ptr<T> object_;
};

} // namespace kelbrin
