/*
 * Scatters three layers of animated streaks over a grid of columns, and drives their movement and
 * width through StreakField. The instant and the stepped changes share one width, so a stepped
 * change goes on from wherever the last one left it. Stopping runs two things side by side: a task
 * that thins the streaks and a timer that halts them.
 */
#include "Display/Scenes/Sequences/Auxiliary/beams.h"

#include "Specifications/gameConstants.h"

#include <cmath>

namespace kelbrin::vorthane {
namespace {

constexpr double COLUMN_WIDTH = 25;
constexpr std::size_t FARTHEST_LAYER = 2;
// In columns, so that the streaks of one layer run between those of the next.
constexpr double COLUMN_OFFSETS[] = {0.5, 0, -0.5};
constexpr const char* COLOURS[] = {"yellow", "pink", "blue"};

constexpr int STEP_COUNT = 3;
constexpr Millis STEP_TIME = 200ms;
constexpr double STEP_FACTOR = 2;
// Three halvings of the full width: 1, 0.5, 0.25, 0.125. Change it together with STEP_COUNT and
// STEP_FACTOR, or shrinking instantly and in steps will end at different widths.
constexpr double SHRUNK_WIDTH = 0.125;
constexpr Millis TIME_TO_HALT = STEP_COUNT * STEP_TIME;
// 610 ms, a little after the halt at 600 ms, so that the streaks are not hidden before they have
// stopped.
constexpr Millis TIME_TO_HIDE = TIME_TO_HALT + 10ms;

Handle<DisplayObject> makeStreak(Random& random, SpriteUtils& spriteUtils, Group& group, std::size_t layerIndex) {
    const std::string colour = layerIndex == FARTHEST_LAYER ? "bg" : random.oneOf(COLOURS);
    const auto streak = spriteUtils.createAnimatedSpriteObject(
        group, {Sheet::Transitions, {colour, colour + "Shrink", colour + "Grow"}});
    const int columnCount = static_cast<int>(std::ceil(CONTENT_WIDTH / COLUMN_WIDTH));
    const int column = random.between(-1, columnCount + 2);
    // Column 0 of the first layer lies 12.5 units right of the content's left edge, as x is
    // counted from the middle.
    streak->x = (column + COLUMN_OFFSETS[layerIndex]) * COLUMN_WIDTH - CONTENT_WIDTH / 2;
    return streak;
}

} // namespace

Beams::Beams(Engine& engine, SpriteUtils& spriteUtils)
    : StreakField(engine,
                  {{{.spriteCount = 40, .scale = 1, .speed = 2},
                    {.spriteCount = 80, .scale = 0.5, .speed = 1},
                    {.spriteCount = 160, .scale = 1, .speed = 0.5}}},
                  std::bind_front(makeStreak, std::ref(engine.random), std::ref(spriteUtils))) {}

Millis Beams::stop() {
    shrinkInSteps();
    owner().after(TIME_TO_HALT, [this] { stopMoving(); });
    return TIME_TO_HIDE;
}

void Beams::stretchInstantly() {
    setWidth(1);
}

void Beams::shrinkInstantly() {
    setWidth(SHRUNK_WIDTH);
}

void Beams::stretchInSteps() {
    owner().run(scaleInSteps(STEP_FACTOR));
}

void Beams::shrinkInSteps() {
    owner().run(scaleInSteps(1 / STEP_FACTOR));
}

// Dropping the timers first keeps a halt still pending from an earlier stop from striking a later
// start.
void Beams::restore() {
    owner().cancelTimers();
    stopMoving();
}

// The first change comes at once, the others after 200 and 400 ms. The wait after the last one
// gives it its full time too.
Task Beams::scaleInSteps(double factor) {
    for (int step = 0; step < STEP_COUNT; ++step) {
        setWidth(width_ * factor);
        co_await owner().after(STEP_TIME);
    }
}

void Beams::setWidth(double share) {
    width_ = share;
    setSpriteWidth(share);
}

} // namespace kelbrin::vorthane
