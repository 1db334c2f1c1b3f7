// The tuning values of the whole game. Those that never change are plain constants; those that depend on the mode or
// on the screen are fields of `GameConstants`, to be read when they are used and never copied.
#pragma once

#include "Platform/Sound/audioOutput.h"
#include "Platform/Time/clock.h"

#include <string>

namespace kelbrin::vorthane {

// Display
inline constexpr double CONTENT_WIDTH = 320;
inline constexpr double CONTENT_HEIGHT = 480;
inline constexpr double FPS = TICKS_PER_SECOND;
inline constexpr char FONT_NAME[] = "Vorthane-Regular";

// Speeds: basic speed x the power level's factor x the global factor x the kind's own factor
inline constexpr double GLOBAL_SPEED_ADJUSTMENT_FACTOR = 1;
inline constexpr double ENEMY_SPEED_ADJUSTMENT_FACTOR = 1;
inline constexpr double FLEET_BULLET_SPEED_ADJUSTMENT_FACTOR = 2;
inline constexpr double SPEED_UP_FACTOR_WARP = 50;
inline constexpr double POWER_UP_SYSTEM_SPEED_UP_FACTOR_DEAD = 0;

// The fleet
inline constexpr int MAXIMUM_NUMBER_OF_SIMULTANEOUS_GUN_TOUCH_EVENTS = 2;
inline constexpr bool ALLOW_SHIELDING_WITHOUT_LIFTING_FINGER_AFTER_FIRING = true;
inline constexpr int NUMBER_OF_TABLED_FIRST_IN_SEQUENCE_FIRE_TIMERS_BEFORE_MANUAL_REMOVAL = 10;
inline constexpr double Y_GUN_ENEMY_COLLISION = 400;
inline constexpr Millis DURATION_OF_IMMUNITY_AFTER_REVIVAL = 2000ms;

// Enemies, pods and bosses
inline constexpr Millis DELAY_BEFORE_POD_DROP = 200ms;
inline constexpr Millis POD_PERIOD_OF_INVULNERABILITY = 800ms;
inline constexpr Millis TIME_TO_STAGE_WIN_AFTER_BOSS_DEFEAT = 3000ms;
inline constexpr Millis TRAINING_HINT_DURATION = 2000ms;

// Scores and credits
inline constexpr double TIME_BONUS_MULTIPLIER = 11;
inline constexpr double MINIMUM_SCORE_TO_QUALIFY_FOR_HIGH_SCORE = 1;
inline constexpr int MAXIMUM_NUMBER_OF_HIGH_SCORES_PER_STAGE = 10;
inline constexpr int NUMBER_OF_ONCE_OFF_FREE_CREDITS = 10;
inline constexpr bool CREDITS_SHOULD_BE_RESTORED = false;

// Audio
inline constexpr int NON_STAGE_MUSIC_CHANNEL = 1;
inline constexpr int STAGE_MUSIC_CHANNEL_TURBO = 2;
inline constexpr int STAGE_MUSIC_CHANNEL_HYPER = 3;
inline constexpr int STAGE_MUSIC_CHANNEL_ULTRA = 4;
inline constexpr int SOUND_EFFECTS_CHANNEL_FIRST = 5;
inline constexpr int SOUND_EFFECTS_MENU_BEEP_CHANNEL = 5;
inline constexpr int SOUND_EFFECTS_CHANNEL_FIRST_REGULAR = 6;
inline constexpr int SOUND_EFFECTS_CHANNEL_LAST = AudioOutput::CHANNEL_COUNT;
inline constexpr double MUSIC_VOLUME_ABOVE_WHICH_TO_TRUNCATE = 0.85;
inline constexpr double SOUND_EFFECTS_VOLUME_ABOVE_WHICH_TO_TRUNCATE = 0.85;
inline constexpr double DEFAULT_MUSIC_VOLUME = 0.5;
inline constexpr double DEFAULT_SOUND_EFFECTS_VOLUME = 0.5;

struct ModeConstants {
    // From a touch on a gun to its first shot; a swipe in this time raises the shield instead.
    Millis GUN_GESTURE_IDENTIFICATION_TIME;
    Millis TIME_BETWEEN_FIRING_IN_REPEAT_FIRING_MODE_TURBO;
    Millis TIME_BETWEEN_FIRING_IN_REPEAT_FIRING_MODE_HYPER;
    Millis TIME_BETWEEN_FIRING_IN_REPEAT_FIRING_MODE_ULTRA;
    Millis FLEET_SHIELD_TTL_TURBO;
    Millis FLEET_SHIELD_TTL_HYPER;
    Millis FLEET_SHIELD_TTL_ULTRA;
    double POWER_UP_SYSTEM_SPEED_UP_FACTOR_TURBO;
    double POWER_UP_SYSTEM_SPEED_UP_FACTOR_HYPER;
    double POWER_UP_SYSTEM_SPEED_UP_FACTOR_ULTRA;
    double POWER_UPS_REQUIRED_TO_GO_UP_FROM_FRESH_DEAD_TO_TURBO;
    double POWER_UPS_REQUIRED_TO_GO_UP_FROM_FRESH_TURBO_TO_HYPER;
    double POWER_UPS_REQUIRED_TO_GO_UP_FROM_FRESH_HYPER_TO_ULTRA;
    double DAMAGE_REQUIRED_TO_GO_DOWN_FROM_FRESH_ULTRA_TO_HYPER;
    double DAMAGE_REQUIRED_TO_GO_DOWN_FROM_FRESH_HYPER_TO_TURBO;
    double DAMAGE_REQUIRED_TO_GO_DOWN_FROM_FRESH_TURBO_TO_DEAD;

    bool operator==(const ModeConstants&) const = default;
};

// Until the first stage starts the values are EXTREME's, which set the pace of the menu background.
struct GameConstants : ModeConstants {
    explicit GameConstants(double actualContentHeight);

    // Any name but "EASY" and "NORMAL" takes EXTREME's values.
    void setGamingMode(std::string modeName);

    std::string GAMING_MODE = "EASY";
    // How far a finger must travel, up or down, to raise a shield.
    double MINIMUM_ABSOLUTE_DISTANCE_FOR_SHIELD_GESTURE;
};

} // namespace kelbrin::vorthane
