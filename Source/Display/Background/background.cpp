/*
 * Builds four conveyor belts of tiled scenery in one group and drives them with a game loop of its
 * own. Movement and visibility are separate: pause() and resume() act on the loop and the belts,
 * while show(), hide() and the fades act on the belts and the group's alpha. prepare() comes
 * first, then activate(), which leaves everything paused until resume().
 */
#include "Display/Background/background.h"

namespace kelbrin::vorthane {
namespace {

constexpr Millis FADE_TIME = 1500ms;

// clang-format off
const TiledFormationDetails SLOTS[] = {
    // formation                                                        ms a row  tint
    {"Assets.TiledFormations.Stars.starsShort",                           14000, "#ffffff"},
    {"Assets.TiledFormations.SpaceMist.spaceMist01ShortWideSubstituted",  12000, "340075"},
    {"Assets.TiledFormations.Stars.starsBShort",                          10000, "#ffffff"},
    {"Assets.TiledFormations.SpaceMist.spaceMist02ShortWideSubstituted",   8000, "450060"},
};
// clang-format on

} // namespace

Background::Background(Engine& engine, const Globals& globals, const PowerUpSystem& powerUpSystem,
                       TiledTranslationUtils& tiledTranslationUtils)
    : globals_(globals), powerUpSystem_(powerUpSystem), tiledTranslationUtils_(tiledTranslationUtils),
      owner_(engine.owner), gameLoop_(owner_, engine.graveyard) {}

std::span<const TiledFormationDetails> Background::formations() {
    return SLOTS;
}

void Background::prepare(Group& parent) {
    group_ = owner_.own(parent.addGroup());
    for (const TiledFormationDetails& details : SLOTS) {
        // The layer number is taken before the belt is added, so the belts are numbered 1 to 4 in
        // the order of SLOTS.
        const TiledLayer layer{static_cast<int>(belts_.size()) + 1, details, group_->addGroup(), gameLoop_};
        belts_.push_back(std::make_shared<ParallaxConveyerBelt>(
            owner_, powerUpSystem_, layer, tiledTranslationUtils_.translateTiledTableSynchronously(layer)));
    }
}

void Background::activate() {
    gameLoop_.activate();
    onEveryBelt(&GameObject::activate);
    pause();
}

void Background::deactivate() {
    gameLoop_.deactivate();
    for (const auto& belt : belts_) {
        // This call takes an argument, so it cannot go through onEveryBelt(), which accepts only
        // operations without one.
        belt->deactivate(false);
    }
    whileShown_.stopListeningToAll();
}

// Does not ask isWanted(), unlike resume(): PerformanceMenu lowers the profile first and calls
// this afterwards, when the belts still have to be halted.
void Background::pause() {
    gameLoop_.pause();
    onEveryBelt(&GameObject::pause);
}

void Background::resume() {
    if (isWanted()) {
        gameLoop_.resume();
        onEveryBelt(&GameObject::resume);
    }
}

void Background::show() {
    if (isWanted()) {
        onEveryBelt(&GameObject::show);
        setAlpha(1);
        whileShown_.listen<ApplicationSuspend>([this] { pause(); });
        whileShown_.listen<ApplicationResume>([this] { resume(); });
    }
}

void Background::fadeIn() {
    if (isWanted() && group_) {
        show();
        // show() has just set the alpha to 1, so it is put back to 0 for the tween to start from.
        setAlpha(0);
        fade_ = owner_.tween(group_, {.time = FADE_TIME, .alpha = 1});
    }
}

void Background::hide() {
    onEveryBelt(&GameObject::hide);
    setAlpha(0);
    whileShown_.stopListeningToAll();
}

void Background::fadeOut() {
    if (group_) {
        setAlpha(1);
        // The belts stay visible until the tween ends. Only then does hide() hide them and drop
        // the suspend and resume listeners.
        fade_ = owner_.tween(group_, {.time = FADE_TIME, .alpha = 0}, [this] { hide(); });
    }
}

void Background::onEveryBelt(void (GameObject::*operation)()) {
    for (const auto& belt : belts_) {
        (*belt.*operation)();
    }
}

void Background::setAlpha(double alpha) {
    // A fade still running would go on changing the alpha and overwrite the value set here.
    fade_.cancel();
    if (group_) {
        group_->alpha = alpha;
    }
}

} // namespace kelbrin::vorthane
