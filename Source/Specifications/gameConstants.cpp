#include "Specifications/gameConstants.h"

#include <utility>

namespace kelbrin::vorthane {
namespace {

// clang-format off
//                                 gesture  repeat fire           shield life              speed factor     pods up      damage down
//                                          TURBO  HYPER  ULTRA   TURBO   HYPER   ULTRA    T    H    U      to T, H, U   from U, H, T
constexpr ModeConstants EASY    = {175ms,   160ms, 180ms, 200ms,  1400ms, 2100ms, 2800ms,  0.5, 0.8, 1,     10, 12, 16,  8, 16, 32};
constexpr ModeConstants NORMAL  = {175ms,   160ms, 180ms, 200ms,  1000ms, 1500ms, 2000ms,  0.8, 1.1, 1.4,   16, 14, 16,  4, 12, 18};
constexpr ModeConstants EXTREME = {175ms,   160ms, 180ms, 200ms,  1000ms, 1500ms, 2000ms,  0.9, 1.2, 1.44,  20, 15, 20,  4,  8, 12};
// clang-format on

constexpr double SHIELD_GESTURE_DISTANCE_AT_CONTENT_HEIGHT = 20;

} // namespace

GameConstants::GameConstants(double actualContentHeight)
    : ModeConstants(EXTREME), MINIMUM_ABSOLUTE_DISTANCE_FOR_SHIELD_GESTURE(SHIELD_GESTURE_DISTANCE_AT_CONTENT_HEIGHT *
                                                                           actualContentHeight / CONTENT_HEIGHT) {}

void GameConstants::setGamingMode(std::string modeName) {
    ModeConstants::operator=(modeName == "EASY" ? EASY : modeName == "NORMAL" ? NORMAL : EXTREME);
    GAMING_MODE = std::move(modeName);
}

} // namespace kelbrin::vorthane
