// The hub of the menus. Its first line starts or continues play.
#pragma once

#include "Display/Scenes/Menus/menuScreen.h"

namespace kelbrin::vorthane {

class MainMenu : public MenuScreen {
public:
    using MenuScreen::MenuScreen;

    void render() override;

private:
    TextMenuItem playLine() const;
};

} // namespace kelbrin::vorthane
