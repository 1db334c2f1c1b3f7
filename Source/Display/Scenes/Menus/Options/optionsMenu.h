// Leads to the sound and performance options.
#pragma once

#include "Display/Scenes/Menus/menuScreen.h"

namespace kelbrin::vorthane {

class OptionsMenu : public MenuScreen {
public:
    using MenuScreen::MenuScreen;

    void render() override;
};

} // namespace kelbrin::vorthane
