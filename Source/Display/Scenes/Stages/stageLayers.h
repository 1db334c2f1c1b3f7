// The display groups of a stage, from the bottom up.
#pragma once

#include "Platform/Display/group.h"

namespace kelbrin::vorthane {

struct StageLayers {
    explicit StageLayers(Group& view)
        : systemBackground(view.addGroup()), parallax(view.addGroup()), mainLayer(view.addGroup()),
          lowerHud(view.addGroup()) {
        parallax->name = "parallax";
    }

    void remove() const {
        for (const auto& layer : {systemBackground, parallax, mainLayer, lowerHud}) {
            layer.remove();
        }
    }

    Handle<Group> systemBackground;
    // Holds a group for each parallax layer.
    Handle<Group> parallax;
    // The fleet, enemies, bosses, pods, shots and explosions.
    Handle<Group> mainLayer;
    Handle<Group> lowerHud;
};

} // namespace kelbrin::vorthane
