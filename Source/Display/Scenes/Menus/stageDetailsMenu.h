// The local high-score table of one stage.
#pragma once

#include "Display/Scenes/Menus/menuScreen.h"

namespace kelbrin::vorthane {

class StageDetailsMenu : public MenuScreen {
public:
    using MenuScreen::MenuScreen;

    void render() override;
};

} // namespace kelbrin::vorthane
