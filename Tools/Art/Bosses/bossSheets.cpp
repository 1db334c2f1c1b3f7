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
    const double middle = mix(tail, nose, 0.55);
    solid(canvas,
          polygon({{1, tail + 2}, {radius + 1.4, tail - 2}, {radius + 1.4, tail + 3}, {1, middle + 2}}).paired(),
          CRIMSON, BLADE);
    const Shape body =
        symmetric({{radius * 0.6, tail}, {radius, tail + 3}, {radius, nose - 4}, {0, nose}}).rounded(2.5);
    solid(canvas, body, BONE, domed(radius));
    solid(canvas, symmetric({{radius, middle}, {radius, nose - 4}, {0, nose}}).rounded(1.5), CRIMSON, domed(radius));
    lamp(canvas, box({0, middle}, 2 * radius - 1, 1.6, 0.8), FIRE, pulse(step), 2.5);
    halo(canvas, DANGER.body);
    flame(canvas, {{0, tail}, radius * 1.4, tail - canvas.bounds().low.y}, FIRE, step);
}

} // namespace art
