// Starts one stage, and leads to its high scores.
#pragma once

#include "Display/Scenes/Menus/menuScreen.h"

namespace kelbrin::vorthane {

class StageStartMenu : public MenuScreen {
public:
    using MenuScreen::MenuScreen;

    void render() override;
};

} // namespace kelbrin::vorthane
