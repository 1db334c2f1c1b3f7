// The pause menu, drawn over the paused stage.
#pragma once

#include "Display/Scenes/Menus/menuScreen.h"

namespace kelbrin::vorthane {

class InGameMenu1 : public MenuScreen {
public:
    using MenuScreen::MenuScreen;

    void render() override;

private:
    void drawStageLine(const StageKey& stage);
};

} // namespace kelbrin::vorthane
