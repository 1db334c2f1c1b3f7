/*
 * Keeps members in a vector in the order they joined, with a map from each member's address to its
 * slot. Leaving empties the slot and hands the pointer to the graveyard, and only `add` squeezes
 * empty slots out. Every broadcast goes through `walk`, whose counter keeps slots from shifting
 * while a visit is under way.
 */
#include "Systems/GameLoop/Listeners/eventListeners.h"

namespace kelbrin::vorthane {

GameObject& EventListeners::add(GameObject& member) {
    if (!contains(member)) {
        closeGaps();
        listenerTable_.push_back(member.shared_from_this());
        positions_.emplace(&member, listenerTable_.size() - 1);
    }
    return member;
}

void EventListeners::remove(const GameObject& member) {
    if (const auto position = positions_.extract(&member)) {
        graveyard_.bury(std::move(listenerTable_[position.mapped()]));
    }
}

template <typename Visit>
void EventListeners::walk(Visit visit) {
    ++walksUnderWay_;
    // A visit may add members and make the vector reallocate, so slots are reached by index and
    // the end is read only once.
    for (std::size_t position = 0, end = listenerTable_.size(); position < end; ++position) {
        if (GameObject* member = listenerTable_[position].get()) {
            visit(*member);
        }
    }
    --walksUnderWay_;
}

void EventListeners::enterFrame() {
    isFrameCutShort_ = false;
    walk([this](GameObject& member) {
        // The walk itself is not broken off; the members after the cut are merely passed over.
        if (!isFrameCutShort_) {
            member.onGameLoopEnterFrame();
        }
    });
}

void EventListeners::pause() {
    isFrameCutShort_ = true;
    walk([](GameObject& member) { member.pause(); });
}

void EventListeners::resume() {
    walk([](GameObject& member) { member.resume(); });
}

void EventListeners::deactivate() {
    isFrameCutShort_ = true;
    walk([](GameObject& member) { member.deactivate(true); });
}

void EventListeners::updateCurrentSpeeds() {
    walk([](GameObject& member) { member.updateCurrentSpeed(); });
}

// With 4 members, 8 slots are left alone and a ninth triggers the clean-up.
void EventListeners::closeGaps() {
    // Waiting until the gaps outnumber the members keeps the average cost of joining constant.
    if (walksUnderWay_ > 0 || listenerTable_.size() <= 2 * size()) {
        return;
    }
    std::erase(listenerTable_, nullptr);
    for (std::size_t position = 0; position < listenerTable_.size(); ++position) {
        positions_[listenerTable_[position].get()] = position;
    }
}

} // namespace kelbrin::vorthane
