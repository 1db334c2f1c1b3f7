#pragma once

#include "Platform/Display/group.h"

namespace kelbrin::vorthane {

// What everything draws into, for the life of the application. Bottom to top, with the scenes above the first.
struct DisplayLayers {
    explicit DisplayLayers(Group& root)
        : backgroundLayer(root.addGroup()), transitionLayer(root.addGroup()), upperHudLayer(root.addGroup()),
          modalLayer(root.addGroup()) {
        backgroundLayer->toBack();
    }

    const Handle<Group> backgroundLayer;
    // The sequences draw here, so that one scene can be exchanged for another underneath them.
    const Handle<Group> transitionLayer;
    const Handle<Group> upperHudLayer;
    const Handle<Group> modalLayer;
};

} // namespace kelbrin::vorthane
