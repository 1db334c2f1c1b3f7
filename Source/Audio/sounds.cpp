/*
 * Loads the effects into a map keyed by SoundEffect and plays them on the mixer's effects
 * channels. play() settles on a channel first, and only then fetches the sound. The menu beep
 * takes the same path but names its channel, while pausing, resuming and stopping run over the
 * regular channels alone.
 */
#include "Audio/sounds.h"

#include "Specifications/gameConstants.h"

#include <utility>

namespace kelbrin::vorthane {
namespace {

// Maps each effect to the part of its file name that load() puts between the folder and the
// suffix. The stem decides which file is read, and it may differ from the enumerator, as it does
// for bossTwinsArrive.
constexpr std::pair<SoundEffect, const char*> FILE_STEMS[] = {
    {SoundEffect::beams, "beams"},
    {SoundEffect::bossDestroyed, "bossDestroyed"},
    {SoundEffect::bossMineDestroyed, "bossMineDestroyed"},
    {SoundEffect::bossTwinsMineLaid, "bossTwinsMineLaid"},
    {SoundEffect::bossPartDestroyed, "bossPartDestroyed"},
    {SoundEffect::bossSatelliteArrives, "bossSatelliteArrives"},
    {SoundEffect::bossSatellitesDetach, "bossSatellitesDetach"},
    {SoundEffect::bossSpinningArrives, "bossSpinningArrives"},
    {SoundEffect::bossSpinningAttack, "bossSpinningAttack"},
    {SoundEffect::bossTwinsArrive, "bossTwinsArrives"},
    {SoundEffect::countDown, "countDown"},
    {SoundEffect::enemyBomb, "enemyBomb"},
    {SoundEffect::enemyBullet, "enemyBullet"},
    {SoundEffect::enemyDestroyedBomber, "enemyDestroyedBomber"},
    {SoundEffect::enemyDestroyedLarge, "enemyDestroyedLarge"},
    {SoundEffect::enemyDestroyedMedium, "enemyDestroyedMedium"},
    {SoundEffect::enemyDestroyedPew, "enemyDestroyedPew"},
    {SoundEffect::enemyDestroyedRam1, "enemyDestroyedRam1"},
    {SoundEffect::enemyDestroyedRam2, "enemyDestroyedRam2"},
    {SoundEffect::enemyDestroyedSmall, "enemyDestroyedSmall"},
    {SoundEffect::enemyHit1, "enemyHit1"},
    {SoundEffect::enemyHit2, "enemyHit2"},
    {SoundEffect::fleetBulletTurbo, "fleetBulletTurbo"},
    {SoundEffect::fleetBulletHyper, "fleetBulletHyper"},
    {SoundEffect::fleetBulletUltra, "fleetBulletUltra"},
    {SoundEffect::fleetDestroyed, "fleetDestroyed"},
    {SoundEffect::fleetHitBullet, "fleetHitBullet"},
    {SoundEffect::fleetHitEnemy, "fleetHitEnemy"},
    {SoundEffect::fleetShield, "fleetShield"},
    {SoundEffect::menuButton, "menuButton"},
    {SoundEffect::podCollection, "podCollection"},
    {SoundEffect::podDestroyed, "podDestroyed"},
    {SoundEffect::powerUp, "powerUp"},
    {SoundEffect::powerDown, "powerDown"},
    {SoundEffect::scoreBonus, "scoreBonus"},
    {SoundEffect::shieldExplosion, "shieldExplosion"},
    {SoundEffect::vStar, "vStar"},
    {SoundEffect::vStar2, "vStar2"},
};

constexpr Point CHANNEL_TEXT_CENTRE = {130, 70};
constexpr double CHANNEL_TEXT_SIZE = 12;

} // namespace

void Sounds::load() {
    const char* suffix = globals_.IS_ANDROID ? "-low.wav" : ".mp3";
    for (const auto& [effect, stem] : FILE_STEMS) {
        // For menuButton this gives "Assets/Audio/Sounds/menuButton.mp3", or
        // "Assets/Audio/Sounds/menuButton-low.wav" on Android. Loading again replaces the entries
        // already in the map.
        effects_[effect] = mixer_.loadSound(std::string("Assets/Audio/Sounds/") + stem + suffix);
    }
}

std::optional<int> Sounds::play(SoundEffect effect, PlayOptions options) {
    if (!options.channel) {
        // The search starts at the first regular channel, so an ordinary effect does not take the
        // one kept for the menu beep.
        options.channel = mixer_.findFreeChannel(SOUND_EFFECTS_CHANNEL_FIRST_REGULAR);
    }
    if (!options.channel) {
        // With every channel busy the effect is dropped: it is neither queued nor allowed to cut
        // off another.
        console_.print("Could not find a free audio channel to play a sound effect. Not playing sound.");
        return std::nullopt;
    }
    if (channelText_) {
        channelText_->setText("AC:" + std::to_string(*options.channel));
    }
    return mixer_.play(loaded(effect), std::move(options));
}

void Sounds::playMenuBeep() {
    // A named channel skips the search for a free one, so the beep before it is stopped here to
    // make room.
    mixer_.stop(SOUND_EFFECTS_MENU_BEEP_CHANNEL);
    play(SoundEffect::menuButton, {.channel = SOUND_EFFECTS_MENU_BEEP_CHANNEL});
}

void Sounds::pause() {
    onEveryRegularChannel(&Mixer::pause);
}

void Sounds::resume() {
    onEveryRegularChannel(&Mixer::resume);
}

void Sounds::stop() {
    onEveryRegularChannel(&Mixer::stop);
}

void Sounds::showChannelIn(Group& layer) {
    // Without the setting the handle stays empty, and play() then skips the text.
    if (globals_.SHOW_PERFORMANCE_INFO) {
        channelText_ = layer.addText("", CHANNEL_TEXT_CENTRE, CHANNEL_TEXT_SIZE, WHITE);
    }
}

const Sound& Sounds::loaded(SoundEffect effect) {
    // An effect played before load() has run loads the whole set at this point, which delays that
    // first sound.
    if (effects_.empty()) {
        load();
    }
    return effects_.at(effect);
}

// Takes the mixer operation as a member pointer, so that pause, resume and stop cover exactly the
// same range of channels.
void Sounds::onEveryRegularChannel(void (Mixer::*operation)(int)) {
    for (int channel = SOUND_EFFECTS_CHANNEL_FIRST_REGULAR; channel <= SOUND_EFFECTS_CHANNEL_LAST; ++channel) {
        (mixer_.*operation)(channel);
    }
}

} // namespace kelbrin::vorthane
