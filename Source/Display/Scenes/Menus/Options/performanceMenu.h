// Chooses the graphics profile. The menu background follows at once, a stage when it starts.
#pragma once

#include "Display/Scenes/Menus/menuScreen.h"

namespace kelbrin::vorthane {

class PerformanceMenu : public MenuScreen {
public:
    using MenuScreen::MenuScreen;

    void render() override;

private:
    void choose(int profile);
    void drawStatus();

    Handle<Text> status_;
};

} // namespace kelbrin::vorthane
