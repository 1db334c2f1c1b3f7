#include "Display/Scenes/Stages/Layers/Main/Bosses/bossPart.h"

namespace kelbrin::vorthane {
namespace {

constexpr Millis FLASH_TIME = 100ms;
constexpr int TOGGLES_PER_FLASH = 2;
constexpr Color CRITICAL_TINT{255, 0, 0};

} // namespace

void BossPart::flashSprite() {
    // Toggling makes a part flicker under steady fire. As no flash is ever cut short, it always ends unlit.
    const auto toggle = [this] { toggleLight(); };
    flashes_.every(FLASH_TIME, toggle, TOGGLES_PER_FLASH);
}

void BossPart::toggleLight() {
    isWhite_ = !isWhite_;
    sprite->blendMode = isWhite_ ? BlendMode::Add : BlendMode::Normal;
    sprite->color = isWhite_ && hitPoints.isCritical() ? CRITICAL_TINT : WHITE;
}

} // namespace kelbrin::vorthane
