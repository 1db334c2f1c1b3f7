// A set of game objects, visited in the order in which they joined. Members may join and leave during a walk:
// one that has left is not visited, and one that joins waits for the next walk.
#pragma once

#include "Platform/Base/graveyard.h"
#include "Systems/GameLoop/gameObject.h"

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace kelbrin::vorthane {

class EventListeners {
public:
    explicit EventListeners(Graveyard& graveyard) : graveyard_(graveyard) {}

    // The set keeps a member alive, and one that leaves until the end of the tick.
    GameObject& add(GameObject& member);
    void remove(const GameObject& member);

    bool contains(const GameObject& member) const { return positions_.contains(&member); }
    std::size_t size() const { return positions_.size(); }

    // Pausing or deactivating the set from inside a step ends the frame there.
    void enterFrame();
    void pause();
    void resume();
    void deactivate();
    void updateCurrentSpeeds();

private:
    template <typename Visit>
    void walk(Visit visit);
    void closeGaps();

    Graveyard& graveyard_;
    // A member that leaves leaves a gap, so that a walk under way keeps its place.
    std::vector<std::shared_ptr<GameObject>> listenerTable_;
    std::unordered_map<const GameObject*, std::size_t> positions_;
    int walksUnderWay_ = 0;
    bool isFrameCutShort_ = false;
};

} // namespace kelbrin::vorthane
