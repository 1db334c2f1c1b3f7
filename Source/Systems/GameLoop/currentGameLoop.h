// Holds the loop of the running stage, if there is one.
#pragma once

#include "Systems/GameLoop/gameLoopFactory.h"

namespace kelbrin::vorthane {

class CurrentGameLoop {
public:
    CurrentGameLoop(const GameLoopFactory& factory, Graveyard& graveyard) : factory_(factory), graveyard_(graveyard) {}

    // A new loop takes the place of the current one, which is not deactivated.
    GameLoop& prepare() {
        clean();
        loop_ = factory_.create();
        return *loop_;
    }

    // The loop lasts until the end of the tick, as a stage may be torn down from inside one of its steps.
    void clean() { graveyard_.bury(std::move(loop_)); }

    explicit operator bool() const { return loop_ != nullptr; }
    GameLoop& operator*() const { return *loop_; }
    GameLoop* operator->() const { return loop_.get(); }

private:
    const GameLoopFactory& factory_;
    Graveyard& graveyard_;
    std::unique_ptr<GameLoop> loop_;
};

} // namespace kelbrin::vorthane
