// Makes game loops: one for each stage, and one for each background that scrolls outside a stage.
#pragma once

#include "Systems/GameLoop/gameLoop.h"

#include <memory>

namespace kelbrin::vorthane {

class GameLoopFactory {
public:
    GameLoopFactory(Owner& parent, Graveyard& graveyard) : parent_(parent), graveyard_(graveyard) {}

    std::unique_ptr<GameLoop> create() const { return std::make_unique<GameLoop>(parent_, graveyard_); }

private:
    Owner& parent_;
    Graveyard& graveyard_;
};

} // namespace kelbrin::vorthane
