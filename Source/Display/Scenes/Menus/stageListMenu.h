// The stages of one level with their stars. Those that cannot be played yet are grey.
#pragma once

#include "Display/Scenes/Menus/menuScreen.h"

namespace kelbrin::vorthane {

class StageListMenu : public MenuScreen {
public:
    using MenuScreen::MenuScreen;

    void render() override;

private:
    TextMenuItem lineFor(const StageKey& stage, bool isEnabled) const;
};

} // namespace kelbrin::vorthane
