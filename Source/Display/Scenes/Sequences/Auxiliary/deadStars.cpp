/*
 * Fills three StreakField layers with black stars, each showing one of six pictures drawn at
 * random. The layers are as full as those of Beams but move at a hundredth of the speed, so the
 * field drifts instead of racing.
 */
#include "Display/Scenes/Sequences/Auxiliary/deadStars.h"

namespace kelbrin::vorthane {
namespace {

constexpr const char* FRAMES[] = {"starBlack1", "starBlack2", "starBlack3", "starBlack4", "starBlack5", "starBlack6"};

Handle<DisplayObject> makeStar(Engine& engine, SpriteUtils& spriteUtils, Group& group) {
    const auto star = spriteUtils.createSpriteObject(group, {Sheet::SmallExplosions, engine.random.oneOf(FRAMES)});
    // Half the real width, cut to a whole number for the random draw: a width of 569 gives a reach
    // of 284 to either side.
    const int reach = static_cast<int>(engine.display.screen().actualContentWidth / 2);
    star->x = engine.random.between(-reach, reach);
    return star;
}

} // namespace

DeadStars::DeadStars(Engine& engine, SpriteUtils& spriteUtils)
    : StreakField(engine,
                  {{{.spriteCount = 40, .scale = 1, .speed = 0.02},
                    {.spriteCount = 80, .scale = 0.9, .speed = 0.01},
                    {.spriteCount = 160, .scale = 0.8, .speed = 0.005}}},
                  [&](Group& group, std::size_t) { return makeStar(engine, spriteUtils, group); }) {}

} // namespace kelbrin::vorthane
