#pragma once

#include <memory>

namespace kelbrin {

// Tells anyone who keeps a copy whether an Owner is still alive and whether it is paused.
class Lifetime {
public:
    // Already over.
    Lifetime() = default;

    bool isAlive() const { return state_ && !state_->hasEnded; }

    bool isPaused() const {
        for (const State* state = state_.get(); state; state = state->parent.get()) {
            if (state->isPaused) {
                return true;
            }
        }
        return false;
    }

    bool isWithin(const Lifetime& other) const {
        for (const State* state = state_.get(); state; state = state->parent.get()) {
            if (state == other.state_.get()) {
                return true;
            }
        }
        return false;
    }

private:
    friend class Owner;

    struct State {
        std::shared_ptr<const State> parent;
        bool hasEnded = false;
        bool isPaused = false;
    };

    std::shared_ptr<State> state_;
};

} // namespace kelbrin
