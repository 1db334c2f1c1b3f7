// The scrolling list of those who made the game.
#pragma once

#include "Display/Scenes/Menus/menuScreen.h"
#include "Platform/Native/scrollView.h"

namespace kelbrin::vorthane {

class CreditsMenu : public MenuScreen {
public:
    using MenuScreen::MenuScreen;

    void render() override;

private:
    std::optional<ScrollView> list_;
};

} // namespace kelbrin::vorthane
