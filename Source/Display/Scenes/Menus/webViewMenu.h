// A web page in the platform's pop-up, with a button that hands it to the system's browser.
#pragma once

#include "Display/Scenes/Menus/menuScreen.h"

namespace kelbrin::vorthane {

class WebViewMenu : public MenuScreen {
public:
    using MenuScreen::MenuScreen;

    void render() override;
    void clean() override;
};

} // namespace kelbrin::vorthane
