// Two sliders for the volumes. Every movement is heard and stored at once.
#pragma once

#include "Display/Scenes/Menus/menuScreen.h"
#include "Widgets/simpleSlider.h"

namespace kelbrin::vorthane {

class SoundMenu : public MenuScreen {
public:
    using MenuScreen::MenuScreen;

    void render() override;

private:
    void reset();
    double effectsVolume() const;
    double musicVolume() const;

    std::optional<SimpleSlider> effectsSlider_;
    std::optional<SimpleSlider> musicSlider_;
};

} // namespace kelbrin::vorthane
