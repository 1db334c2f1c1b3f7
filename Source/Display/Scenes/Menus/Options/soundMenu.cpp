/*
 * Draws the sound menu and puts a slider for each volume over it. The sliders start from the
 * director's current values and pass every movement to it, so the menu keeps no volume of its own.
 */
#include "Display/Scenes/Menus/Options/soundMenu.h"

#include "Display/Scenes/Menus/menuPaths.h"

namespace kelbrin::vorthane {
namespace {

constexpr Size TRACK_SIZE{230, 5};
// Fixed heights, which must be kept in step with the rows in render(): the blank line after each
// heading leaves room for its slider.
constexpr double EFFECTS_SLIDER_Y = 124;
constexpr double MUSIC_SLIDER_Y = 198;

} // namespace

void SoundMenu::render() {
    TextMenuData menu{.title = "SOUND", .onBackButtonTouch = linkTo(menuPaths::OPTIONS_MENU)};
    menu.addTextMenuItem(TextMenuItem::info("EFFECTS VOLUME"));
    menu.addBlankLines(1);
    menu.addTextMenuItem(TextMenuItem::info("MUSIC VOLUME"));
    menu.addBlankLines(1);
    menu.addTextMenuItem(TextMenuItem::action("RESET", button([this] { reset(); })));
    drawMenu(menu);

    AudioDirector& audio = context_.audioDirector;
    effectsSlider_.emplace(owner_, group_, Point{NOTE_X, layout_.y(EFFECTS_SLIDER_Y)}, TRACK_SIZE, effectsVolume(),
                           [&audio](double volume) { audio.adjustSoundEffectsVolume(volume); });
    musicSlider_.emplace(owner_, group_, Point{NOTE_X, layout_.y(MUSIC_SLIDER_Y)}, TRACK_SIZE, musicVolume(),
                         [&audio](double volume) { audio.adjustMusicVolume(volume); });
}

void SoundMenu::reset() {
    context_.audioDirector.resetVolume();
    // The reset changes only the director's values, so the sliders are moved to match by reading
    // them back.
    effectsSlider_->setValue(effectsVolume());
    musicSlider_->setValue(musicVolume());
}

double SoundMenu::effectsVolume() const {
    // The director holds no volume before prepare() or after clean(), and the slider then starts
    // at the default.
    return context_.audioDirector.currentSoundEffectsVolume().value_or(DEFAULT_SOUND_EFFECTS_VOLUME);
}

double SoundMenu::musicVolume() const {
    return context_.audioDirector.currentMusicVolume().value_or(DEFAULT_MUSIC_VOLUME);
}

} // namespace kelbrin::vorthane
