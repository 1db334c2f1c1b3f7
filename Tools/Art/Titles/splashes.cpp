// The two start-up screens. Both end in black at their edges, so they suit a screen of any shape.
#include "Titles/titles.h"
#include "Toolkit/brushes.h"
#include "Toolkit/fractal.h"
#include "Toolkit/noise.h"

#include <map>

namespace art {
namespace {

constexpr int SCREEN_WIDTH = 320;
constexpr int SCREEN_HEIGHT = 480;
constexpr Vec EMBLEM = {0, -48};
constexpr double NAME_TOP = 72;

// The name in thin, widely spaced capitals, each drawn as strokes on a grid 4 wide and 6 high.
Shape lettering(std::string_view name) {
    constexpr double GRID = 4.6;
    constexpr double GAP = 2.3;
    const Points bowl = {{0, 6}, {0, 0}, {3, 0}, {4, 0.9}, {4, 2.1}, {3, 3}, {0, 3}};
    // A letter missing from this table makes at() throw std::out_of_range, so a new name may need
    // new strokes here.
    const std::map<char, std::vector<Points>> strokes = {
        {'B', {bowl, {{3, 3}, {4, 3.9}, {4, 5.1}, {3, 6}, {0, 6}}}},
        {'E', {{{3.6, 0}, {0, 0}, {0, 6}, {3.6, 6}}, {{0, 3}, {2.8, 3}}}},
        {'F', {{{3.6, 0}, {0, 0}, {0, 6}}, {{0, 3}, {2.8, 3}}}},
        {'I', {{{0, 0}, {0, 6}}}},
        {'K', {{{0, 0}, {0, 6}}, {{4, 0}, {1.3, 3}, {4, 6}}, {{0, 3}, {1.3, 3}}}},
        {'L', {{{0, 0}, {0, 6}, {3.4, 6}}}},
        {'N', {{{0, 6}, {0, 0}, {4, 6}, {4, 0}}}},
        {'Q',
         {{{1, 0}, {3.4, 0}, {4.4, 1}, {4.4, 5}, {3.4, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}}, {{2.4, 4.4}, {4.4, 7.2}}}},
        {'R', {bowl, {{2.2, 3}, {4, 6}}}},
        {'U', {{{0, 0}, {0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 0}}}},
    };
    Shape row;
    double pen = 0;
    for (const char letter : name) {
        for (const Points& stroke : strokes.at(letter))
            row = row + line(stroke, 0.7).moved({pen, 0});
        pen = row.bounds().high.x + GAP;
    }
    // The gap after the last letter is taken off before halving, or the name would sit left of
    // centre. The move down comes after the scaling, which would otherwise multiply it.
    return row.moved({-(pen - GAP) / 2, 0}).scaled(GRID, GRID).moved({0, NAME_TOP});
}

void paintSetting(Canvas& canvas, std::string_view name, const Energy& energy, int seed) {
    canvas.shade([&](Vec point) {
        const Vec3 drift = swirled({point.x / 90, point.y / 90, 0.5}, seed, 1, 0.5);
        // Full at 25 above the centre and 0 at 160 across or about 210 up and down from there,
        // which turns the screen black towards its edges.
        const double haze = smoothStep(160, 0, length({point.x, (point.y + 25) * 0.76}));
        return energy.deep.lit(haze * (0.24 + 0.2 * fractalNoise(drift, seed, 5)));
    });
    // The places come from the seed, so each screen has a sky of its own. Stars dim away from the
    // centre and vanish within 25 of y = 90, which keeps them off the name.
    for (int star = 0; star < 90; ++star) {
        const Vec place = {mix(-150, 150, hash(seed, star, 0)), mix(-230, 230, hash(seed, star, 1))};
        glow(canvas, place,
             energy.hot.faded(smoothStep(260, 40, length(place)) *
                              smoothStep(25, 45, std::abs(place.y - NAME_TOP - 18))),
             mix(1, 2.6, hash(seed, star, 2)));
    }
    const Shape letters = lettering(name);
    Canvas writing = canvas.layer();
    writing.fill(letters,
                 [&](Vec point) { return mix(WHITE, energy.body, smoothStep(NAME_TOP, NAME_TOP + 50, point.y)); });
    // The blurred copy goes under the sharp one as a glow, which is why the letters are first
    // drawn on a layer.
    canvas.draw(writing.blurred(4), {}, Blend::Add, 0.6);
    canvas.draw(writing);
    canvas.fill(ellipse({0, NAME_TOP + 46}, 112, 0.7), [&](Vec point) { return energy.at(0.8 * bell(point.x, 75)); });
}

// A quill whose nib touches still water.
void paintQuill(Canvas& canvas) {
    constexpr Energy MARSH_LIGHT = {rgb(0x0a8c84), rgb(0x3ce8c0), rgb(0xd4fff0)};
    constexpr Vec NIB = {-22, 36};
    constexpr int BARBS = 46;
    paintSetting(canvas, "QUILLFEN", MARSH_LIGHT, 1);
    canvas.shade(Bounds{NIB, NIB}.grown(90), [&](Vec point) {
        // Stretching y by 4.5 flattens the rings into ellipses, as on water seen from a low angle.
        // Below, remainder() gives the distance to the nearest multiple of 19, so rings lie at 0,
        // 19, 38 and so on, and a point at 40 is 2 past one.
        const double out = length({point.x - NIB.x, (point.y - NIB.y) * 4.5});
        return MARSH_LIGHT.at(0.7 * bell(std::remainder(out, 19), 1.8) * smoothStep(90, 0, out));
    });

    // From the nib at 0 to the feather's tip at 1, which is 80 to the right and 186 up. The
    // squared term bends it.
    const auto shaft = [&](double along) { return NIB + Vec{22 * along + 58 * along * along, -186 * along}; };
    Canvas feather = canvas.layer();
    for (int barb = 0; barb < BARBS; ++barb) {
        const double up = static_cast<double>(barb) / BARBS;
        const double along = mix(0.2, 0.96, up);
        for (const int side : {-1, 1}) {
            const double reach =
                (side < 0 ? 50 : 38) * std::sin(PI * mix(0.14, 0.86, up)) * mix(0.92, 1, hash(barb, side));
            // Every so often the barbs part, as a real feather's do.
            const double parting = 1.1 * ((barb + 4 * side + 4) % 13);
            const Vec root = shaft(along);
            const Vec tip = root + polar(reach, -80 + 28 * along + side * (mix(52, 22, up) + parting - 6));
            // A barb's foot covers 0.022 of the shaft while barbs are about 0.0165 apart, so
            // neighbours overlap and leave no gap.
            feather.fill(polygon({root, tip, mix(root, tip, 0.7) + Vec{0, -3}, shaft(along + 0.022)}), [&](Vec point) {
                const Colour vane = mix(MARSH_LIGHT.body, ULTRA.deep, up * 0.8).lit(side < 0 ? 1 : 0.72);
                return mix(MARSH_LIGHT.hot, vane, smoothStep(-0.3, 0.7, length(point - root) / reach))
                    .lit(barb % 2 == 0 ? 1 : 0.88);
            });
        }
    }
    // Drawn after the barbs to cover their roots. The shaft swells from 0.5 at the nib to about
    // 3.4 a tenth of the way up, then tapers to the tip.
    for (int joint = 0; joint < BARBS; ++joint) {
        const double along = static_cast<double>(joint) / BARBS;
        feather.fill(
            line({shaft(along), shaft(along + 1.0 / BARBS)}, 0.5 + 3.2 * smoothStep(0, 0.1, along) * (1 - along)),
            WHITE);
    }
    canvas.draw(feather.blurred(7), {}, Blend::Add, 0.6);
    canvas.draw(feather);
    glow(canvas, NIB, MARSH_LIGHT.hot, 16);
}

// A cut ember in a ring of six plates.
void paintGem(Canvas& canvas) {
    constexpr Material IRON = {rgb(0x1c1010), rgb(0x544450), rgb(0xffd0a0)};
    constexpr unsigned AMBER[] = {0x701408, 0xd0400c, 0xff8c1c, 0xffd470, 0xfffae0};
    paintSetting(canvas, "KELBRIN", FIRE, 2);
    glow(canvas, EMBLEM, FIRE.deep, 120);
    // The plate spans 56 of its 60 degrees, which leaves a gap between neighbours in the ring.
    const Shape plate = polygon({polar(78, -88), polar(78, -32), polar(63, -32.5), polar(63, -87.5)});
    solid(canvas, plate.around(6).moved(EMBLEM), IRON, {.bevel = 3, .outline = 1, .shadow = 0});
    glow(canvas, regular(6, 48).moved(EMBLEM), FIRE.body.faded(0.8), 16);
    canvas.fill(regular(6, 48).moved(EMBLEM), rgb(AMBER[3]));
    // `facing` is the direction a facet leans, and the light comes from -125, up and to the left.
    // At a base of 0.3, a facet facing -120 gets about 0.57 and one facing 60 about 0.03, before
    // the glow at the centre is added.
    const auto facet = [&](const Points& corners, double facing, double brightness) {
        canvas.fill(polygon(corners).moved(EMBLEM), [&](Vec point) {
            const double lit = dot(polar(1, facing), polar(1, -125));
            return spectrum(AMBER, brightness + 0.27 * lit + 0.35 * bell(length(point - EMBLEM), 26));
        });
    };
    for (int corner = -90; corner < 270; corner += 60) {
        facet({polar(48, corner), polar(48, corner + 60), polar(36, corner + 60), polar(36, corner)}, corner + 30, 0.3);
        facet({polar(36, corner), polar(36, corner + 60), polar(22, corner + 60), polar(22, corner)}, corner + 30,
              0.46);
        // The innermost facets face across the gem, so they are bright on the side where the outer
        // ones are dark.
        facet({{}, polar(22, corner), polar(22, corner + 60)}, corner + 210, 0.44);
    }
    const Vec glint = EMBLEM + polar(36, -150);
    glow(canvas, glint, WHITE, 18);
    canvas.fill(star(4, 1.6, 20).moved(glint), WHITE);
}

} // namespace

Picture publisherSplash() {
    return {"Quillfen", SCREEN_WIDTH, SCREEN_HEIGHT, paintQuill};
}

Picture makerSplash() {
    return {"kelbrin", SCREEN_WIDTH, SCREEN_HEIGHT, paintGem};
}

} // namespace art
