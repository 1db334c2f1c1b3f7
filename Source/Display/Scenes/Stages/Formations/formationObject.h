// What a formation map is read into: objects that wait, drawing nothing, until a conveyer belt activates them.
#pragma once

#include "Systems/GameLoop/gameObject.h"

#include <memory>
#include <vector>

namespace kelbrin::vorthane {

// What a collected pod adds to the score.
inline constexpr double POD_CONTRIBUTION_TO_SCORE = 1;

class FormationObject : public GameObject {
public:
    // Counted from the bottom row of the map, 1.
    int tiledRow = 1;
    // Objects are activated from the greatest to the least, and from left to right where it is equal.
    double yActivate = 0;
    double x = 0;

    // Of the main layer's objects: they make up the stage's maximum score.
    double contributionToScore = 0;
    int numberOfPods = 0;

    // Of parallax objects: the stacking within a row.
    bool toBack = false;
    double zOrder = 0;

    // Of parallax objects: moves up by that length, to come by again.
    virtual void loop(double /*loopLength*/) {}
};

struct TiledFormation {
    int totalNumberOfTiledRows = 0;
    // In activation order, and never empty.
    std::vector<std::shared_ptr<FormationObject>> objects;
};

} // namespace kelbrin::vorthane
