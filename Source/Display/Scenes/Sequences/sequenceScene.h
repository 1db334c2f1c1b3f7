// A sequence's scene only tells its worker when it is entered and left, so a new one is made for every visit.
#pragma once

#include "Platform/engine.h"

namespace kelbrin::vorthane {

template <class SequenceScene, class... Arguments>
void goToSequenceScene(Engine& engine, Arguments&&... arguments) {
    engine.scenes.add(SequenceScene::NAME,
                      std::make_unique<SequenceScene>(engine, std::forward<Arguments>(arguments)...));
    engine.scenes.goTo(SequenceScene::NAME);
}

} // namespace kelbrin::vorthane
