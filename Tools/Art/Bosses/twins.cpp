// The twins: two wasps. A head flies upside down over its hanging pod, and turns its sting down once that is lost.
#include "Bosses/bossSheets.h"
#include "Craft/fittings.h"

namespace art {
namespace {

struct Twin {
    std::string frameWord;
    std::string sequenceWord;
    Material paint;
    Energy energy;
    std::vector<int> podOrder;
};

void paintHead(Canvas& canvas, const Twin& twin, int step) {
    barrel(canvas, {0, 25}, 16, 5, DOWN, PINK, pulse(step));
    solid(canvas, polygon({{6, 9}, {14, 8}, {14, 19}, {7, 26.5}, {9, 18}}).paired(), CHROME, BLADE);
    solid(canvas, box({0, -3}, 36, 11), GUNMETAL, PLATE);
    solid(canvas, box({0, -14}, 13, 9, 2), GUNMETAL, PLATE);
    for (const Vec engine : bothSides({{19, 0}})) {
        solid(canvas, box(engine + Vec{0, -11}, 7.4, 6, 1), STEEL, domed(3.5));
        solid(canvas, symmetric({{4.5, -10}, {5.4, -2}, {3.5, 8}, {0, 16}}).rounded(2).moved(engine), twin.paint,
              domed(5));
        solid(canvas, box(engine + Vec{0, -4}, 10.4, 2.6), CARBON, INLAY);
    }
    solid(canvas, symmetric({{8, -13}, {14, -3}, {12, 9}, {5, 17}}).rounded(4), twin.paint, domed(8));
    seam(canvas, (line({{3, -1}, {10, -8}}, 0.7) + line({{3, -6}, {7.6, -11}}, 0.7)).paired());
    solid(canvas, symmetric({{3.4, -13}, {2.4, 6}, {0, 15}}), GUNMETAL, BLADE);
    const Shape eye = polygon({{4.2, 5}, {11, -3}, {10.4, 4}, {4.4, 10.6}}).rounded(1).paired();
    solid(canvas, eye, CARBON, {.outline = 0.9, .shadow = 0});
    lamp(canvas, eye, DANGER, pulse(step));
    halo(canvas, twin.energy.deep);
    for (const Vec nozzle : bothSides({{19, -13.5}}))
        flame(canvas, {nozzle, 6, 15}, twin.energy, step);
}

// It stops short of the frame's foot, where the doors beneath it show.
void paintPod(Canvas& canvas, const Twin& twin, int step) {
    solid(canvas, box({0, -26}, 9, 24), STEEL, domed(4.5));
    solid(canvas, box({0, -23}, 13, 3, 1), GUNMETAL, PLATE);
    lamp(canvas, ellipse({0, 5}, 14.5, 25), twin.energy, 0.9, 0);

    for (int leg = 0; leg < 3; ++leg) {
        const Shape spur = polygon({{-6, -4}, {3.6, 0}, {4.2, 9.0 + (leg + step) % 3}, {1, 4}, {-6, 3}});
        solid(canvas, spur.moved({16.0 - leg * leg * 0.9, -3.0 + 11 * leg}).paired(), CHROME, BLADE);
    }

    // From the tail up, each band overlapping the one below.
    constexpr std::array<double, 6> GIRTHS = {8, 13.5, 17, 18, 15.5, 8};
    for (int band = 0; band < 5; ++band) {
        const double foot = 33 - 10.6 * band;
        const double top = foot - 9.4;
        const Shape plate =
            symmetric({{0, top + 1.5}, {GIRTHS[band + 1], top - 1.5}, {GIRTHS[band], foot - 2.5}, {0, foot + 0.5}});
        solid(canvas, plate.rounded(2), band % 2 == 0 ? twin.paint : GUNMETAL, domed(4.4));
    }
    canvas.shade([](Vec point) { return INK.faded(0.35 * smoothStep(2, 22, std::abs(point.x + 4))); }, Blend::Atop);
    solid(canvas, box({0, 7}, 10, 36, 5), CARBON, {.bevel = 0.9});
    for (int mine = 0; mine < 3; ++mine)
        orb(canvas, {0, -4.0 + 11 * mine}, 3, twin.energy, mine == step ? 1 : 0.6);
    halo(canvas, twin.energy.deep);
}

// Red at heart whoever laid it, so that it is not taken for a pod or for the fleet's fire. It is small, so it must
// stand out on any sky: a heavy ink rim holds it off pale mist, and a white-hot heart that swells and throbs, with a
// bloom over its spikes, catches the eye on a dark one.
void paintMine(Canvas& canvas, const Twin& twin, int step) {
    const Material spikes = {twin.energy.body, twin.energy.hot, WHITE};
    solid(canvas, star(8, 3.3, 4.9, 15.0 * step), spikes, {.bevel = 0.6, .outline = 0.55});
    lamp(canvas, circle({}, 3.1), DANGER, 0.55 + 0.225 * step, 0);
    glow(canvas, Vec{}, DANGER.hot.faded(0.35 + 0.25 * step), 4.6);
    lamp(canvas, circle({}, 0.9 + 0.45 * step), {DANGER.hot, WHITE, WHITE}, 1, 0);
}

void paintDoors(Canvas& canvas, int step) {
    lamp(canvas, box({0, -0.5}, 7, 6, 2), DANGER, pulse(step), 0);
    const Shape door = polygon({{0.3, -4}, {5.6, -4}, {4.4, 1.5}, {0.3, 3.8}});
    solid(canvas, door.moved({1.6 * step, 0}).paired(), STEEL, {.bevel = 1, .outline = 0.5, .shadow = 0});
}

void addTwin(Sheet& sheet, const Twin& twin) {
    const std::string stem = "twin-Boss-" + twin.frameWord;
    const auto part = [&](void (*paint)(Canvas&, const Twin&, int)) {
        return [=](Canvas& canvas, int step) { paint(canvas, twin, step); };
    };
    sheet.addSeries(stem + "-flames0", 3, 52, 58, part(paintHead));
    sheet.addSeries(stem + "-pod0", 3, 43, 79, part(paintPod));
    sheet.addSeries(stem + "-mine0", 3, 10, 10, part(paintMine), true);

    const std::string name = "twin" + twin.sequenceWord;
    const int podTime = 100 * static_cast<int>(twin.podOrder.size());
    sheet.sequences.push_back({name + "Flames", numbered(stem + "-flames0", {1, 2, 3, 2}), 200});
    sheet.sequences.push_back({name + "Pod", numbered(stem + "-pod0", twin.podOrder), podTime});
    sheet.sequences.push_back({name + "Mine", numbered(stem + "-mine0", {1, 2, 3, 2}), 800});
}

} // namespace

void addTwins(Sheet& sheet) {
    addTwin(sheet, {"yellow", "Yellow", GOLD, TURBO, {1, 2, 3, 2}});
    addTwin(sheet, {"blue", "Blue", AZURE, ULTRA, {3, 2, 1}});
    sheet.addSeries("twin-Boss-pod-doors0", 3, 19, 9, paintDoors);
    sheet.sequences.push_back({"twinPodDoors", numbered("twin-Boss-pod-doors0", {1, 2, 3, 3, 2, 1}), 400, Play::Once});
}

} // namespace art
