// Names the maker and the author of the music, leads to their pages and the credits, and shows the version.
#pragma once

#include "Display/Scenes/Menus/menuScreen.h"

namespace kelbrin::vorthane {

class AboutMenu : public MenuScreen {
public:
    using MenuScreen::MenuScreen;

    void render() override;

private:
    TextMenuItem webLink(std::string header, const std::string& name, const std::string& url) const;
};

} // namespace kelbrin::vorthane
