/*
 * Sets up the two boss sheets, each with a fixed size and two functions that add its contents, and
 * paints a missile whose parts are placed from its tail, nose and radius, so that one design
 * serves different sizes.
 */
#include "Bosses/bossSheets.h"

#include "Craft/fittings.h"

namespace art {

Sheet satelliteBossSheet() {
    Sheet sheet{.folder = "satelliteBoss", .name = "satelliteBoss", .width = 509, .height = 716, .scale = CRAFT_SCALE};
    addSatelliteShip(sheet);
    addSatellites(sheet);
    return sheet;
}

Sheet spinnerAndTwinsSheet() {
    Sheet sheet{.folder = "spinningAndTwinBosses",
                .name = "Spinning+twin_Bosses",
                .width = 125,
                .height = 782,
                .scale = CRAFT_SCALE,
                .imageSuffix = "_Spinning+twin_Bosses"};
    addSpinner(sheet);
    addTwins(sheet);
    return sheet;
}

void paintMissile(Canvas& canvas, double tail, double nose, double radius, int step) {
    // The neck lies 42% of the way from tail to nose: a tail at 0 and a nose at 20 put it at 8.4.
    const double neck = mix(tail, nose, 0.42);
    const double span = radius + 2.2;
    solid(canvas, symmetric({{span, tail}, {span, tail + 2.5}, {radius * 0.5, neck + 3}}), CRIMSON, PLATE);
    solid(canvas, box({0, mix(tail - 2, neck, 0.5)}, radius * 1.2, neck - tail + 2, 1), STEEL, domed(radius * 0.6));
    const Shape warhead =
        symmetric({{radius * 0.6, neck - 1}, {radius, neck + 2.5}, {radius * 0.7, nose - 4}, {0, nose}});
    solid(canvas, warhead, CHROME, BLADE);
    lamp(canvas, symmetric({{0, neck + 0.5}, {radius * 0.5, neck + 3}, {0, nose - 2.5}}), DANGER, pulse(step));
    halo(canvas, DANGER.body);
    // The flame fills the space from just above the tail to the frame's top edge: a tail at -10
    // under a top at -30 gives a length of 19.
    flame(canvas, {{0, tail - 1}, radius * 1.3, tail - 1 - canvas.bounds().low.y}, FIRE, step);
}

} // namespace art
