// The first screen: the logo, and START once loading is complete.
#pragma once

#include "Display/Scenes/Menus/menuScreen.h"

namespace kelbrin::vorthane {

class TitlePage : public MenuScreen {
public:
    using MenuScreen::MenuScreen;

    void render() override;
    void didRender() override;

private:
    Task offerStartOnceLoaded(double y);
};

} // namespace kelbrin::vorthane
