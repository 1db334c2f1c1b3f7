#pragma once

#include "Platform/Time/lifetime.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kelbrin {

// The application-wide dispatcher. An event is any struct; it reaches its listeners inside `send`, in the order in
// which they began to listen. One that leaves during a delivery is not called; one that joins hears the next event.
// Listen through an Owner.
class Dispatcher {
public:
    struct Listener {
        std::type_index type;
        Lifetime lifetime;
        std::function<void(const void* event)> hear;
        bool hasLeft = false;

        bool isListening() const { return !hasLeft && lifetime.isAlive(); }
    };

    template <class Event>
    void send(const Event& event) {
        deliver(typeid(Event), &event);
    }

    void add(std::shared_ptr<Listener> listener);
    // Not from inside a delivery.
    void clear() { std::exchange(channels_, {}); }
    std::size_t listenerCount() const;

private:
    struct Channel {
        std::vector<std::shared_ptr<Listener>> listeners;
        int deliveriesUnderWay = 0;

        void forgetLeavers();
    };

    void deliver(std::type_index type, const void* event);

    std::unordered_map<std::type_index, Channel> channels_;
};

} // namespace kelbrin
