// The levels of one mode.
#pragma once

#include "Display/Scenes/Menus/menuScreen.h"

namespace kelbrin::vorthane {

class LevelListMenu : public MenuScreen {
public:
    using MenuScreen::MenuScreen;

    void render() override;
};

} // namespace kelbrin::vorthane
