/*
 * Keeps a list of listeners for each event type and calls them in order. Those that stop listening
 * are skipped at once but erased only between deliveries.
 */
#include "Platform/Events/dispatcher.h"

#include <algorithm>

namespace kelbrin {

void Dispatcher::Channel::forgetLeavers() {
    // Erasing during a delivery would shift the positions it walks by. Sends of the same type may
    // nest, so only the outermost one clears up.
    if (deliveriesUnderWay == 0) {
        std::erase_if(listeners, [](const auto& listener) { return !listener->isListening(); });
    }
}

void Dispatcher::add(std::shared_ptr<Listener> listener) {
    Channel& channel = channels_[listener->type];
    channel.forgetLeavers();
    channel.listeners.push_back(std::move(listener));
}

void Dispatcher::deliver(std::type_index type, const void* event) {
    const auto found = channels_.find(type);
    if (found == channels_.end()) {
        return;
    }
    // The reference holds even if a listener adds a new event type, as an unordered_map does not
    // move its elements when it grows.
    Channel& channel = found->second;
    ++channel.deliveriesUnderWay;
    // By position, and only as far as the list reached at the start: listeners may add to it.
    for (std::size_t index = 0, count = channel.listeners.size(); index < count; ++index) {
        if (Listener& listener = *channel.listeners[index]; listener.isListening()) {
            listener.hear(event);
        }
    }
    --channel.deliveriesUnderWay;
    channel.forgetLeavers();
}

std::size_t Dispatcher::listenerCount() const {
    std::size_t count = 0;
    for (const auto& [type, channel] : channels_) {
        count += std::ranges::count_if(channel.listeners, [](const auto& listener) { return listener->isListening(); });
    }
    return count;
}

} // namespace kelbrin
