// The game's name in chrome blade letters, before a world at dawn and the fire of the five guns.
#include "Planets/layers.h"
#include "Planets/terrain.h"
#include "Titles/titles.h"
#include "Toolkit/brushes.h"

namespace art {
namespace {

constexpr double LETTER_HEIGHT = 12;
constexpr double LETTER_GAP = 0.75;
constexpr double WORD_WIDTH = 262;
constexpr double WORD_TOP = -22;
constexpr Vec WORLD_CENTRE = {0, 2};
constexpr double WORLD_RADIUS = 66;
constexpr Material STEEL = {rgb(0x161a3c), rgb(0x5a68a8), rgb(0xe0ecff)};

// V, O, R, T, H, A, N and E, each from its own upper left corner.
std::vector<Shape> letters() {
    // clang-format off
    return {
        polygon({{-1.6, -3}, {2.2, 0}, {4, 8.2}, {5.7, 0}, {8.2, 0}, {4, 16.5}}),
        polygon({{1.6, 0}, {5.4, 0}, {7, 1.6}, {7, 10.4}, {5.4, 12}, {1.6, 12}, {0, 10.4}, {0, 1.6}}) -
            polygon({{2.8, 2.2}, {4.6, 2.2}, {4.6, 9.3}, {4.2, 9.8}, {2.4, 9.8}, {2.4, 2.7}}),
        polygon({{0, 0}, {5.4, 0}, {7, 1.6}, {7, 5.6}, {5.6, 7}, {7.6, 13.6}, {4.8, 12}, {3.3, 7.5}, {2.4, 7.5}, {2.4, 12}, {0, 12}}) -
            polygon({{2.4, 2.2}, {4.6, 2.2}, {4.6, 4.8}, {4.1, 5.4}, {2.4, 5.4}}),
        polygon({{-0.6, 0}, {6.6, 0}, {6.6, 2.3}, {4.2, 2.3}, {4.2, 12}, {1.8, 12}, {1.8, 2.3}, {0.2, 2.3}}),
        polygon({{0, 0}, {2.4, 0}, {2.4, 4.9}, {4.6, 4.9}, {4.6, 0}, {7, 0}, {7, 12}, {4.6, 12}, {4.6, 7.2}, {2.4, 7.2}, {2.4, 12}, {0, 12}}),
        polygon({{2.4, 0}, {5.4, 0}, {7.8, 12}, {5.4, 12}, {5, 9.6}, {2.8, 9.6}, {2.4, 12}, {0, 12}}) -
            polygon({{3.9, 3.2}, {4.7, 7.5}, {3.1, 7.5}}),
        polygon({{0, 0}, {2.4, 0}, {4.9, 6.4}, {4.9, 0}, {7.2, 0}, {7.2, 12}, {4.8, 12}, {2.3, 5.6}, {2.3, 12}, {0, 12}}),
        polygon({{0, 0}, {4.4, 0}, {8.2, -3}, {6.4, 2.3}, {2.4, 2.3}, {2.4, 4.9}, {6, 4.9}, {5.3, 7.1}, {2.4, 7.1}, {2.4, 9.7}, {6.4, 9.7}, {7, 15}, {4.4, 12}, {0, 12}}),
    };
    // clang-format on
}

// The letters stand taller towards both ends of the word, like spread wings.
double stretchAt(double x) {
    // Runs from -1 to 1 over the word, so a letter 12 high becomes 44.4 tall in the middle and 60
    // at either end.
    const double out = 2 * x / WORD_WIDTH;
    return 3.7 + 1.3 * out * out;
}

// Sets the letters side by side in their own units, then maps the whole row to its final size. The
// width can only be fitted once the row is complete, as it depends on every letter.
Shape word() {
    Shape row;
    double pen = 0;
    for (const Shape& letter : letters()) {
        row = row + letter.moved({pen, 0});
        // The pen moves by the letter's right edge, not its width, so whatever lies left of its
        // origin, such as the end of the T's bar, overhangs towards the letter before.
        pen += letter.bounds().high.x + LETTER_GAP;
        // The V and the R lean away from what follows them.
        if (letter.bounds().high.y > LETTER_HEIGHT)
            pen -= 0.55;
    }
    const Bounds bounds = row.bounds();
    return row.mapped([&](Vec point) {
        const double x = ((point.x - bounds.low.x) / (bounds.high.x - bounds.low.x) - 0.5) * WORD_WIDTH;
        return Vec{x, WORD_TOP + point.y * stretchAt(x)};
    });
}

void paintWorld(Canvas& canvas) {
    constexpr Geology GEOLOGY = {30, 1.2, {0x140a3c, 0x341470, 0x6428a8, 0xa850d0, 0xf0a0e8}};
    const auto inRadii = [](Vec point) { return (point - WORLD_CENTRE) / WORLD_RADIUS; };
    canvas.shade([&](Vec point) { return VIOLET.deep.faded(layers::halo(inRadii(point) * 1.03).a); });
    canvas.fill(circle(WORLD_CENTRE, WORLD_RADIUS), [&](Vec point) {
        const Vec at = inRadii(point);
        const double dawn = smoothStep(0.5, -1, at.y);
        // So high a power keeps the air to a thin band at the rim: 0.23 at nine tenths of the
        // radius and almost nothing at half.
        const double air = std::pow(length(at), 14);
        return terrain::jupiter(GEOLOGY, layers::onGlobe(rotate(at, 20))).lit(0.25 + 0.7 * dawn) +
               mix(VIOLET.deep, ULTRA.body, dawn).faded(air);
    });
}

// One bolt for each lane, in the colours of the power levels.
void paintVolley(Canvas& canvas) {
    for (int lane = -2; lane <= 2; ++lane) {
        const int out = std::abs(lane);
        const double tip = out == 0 ? -90 : -93;
        const Shape bolt =
            symmetric({{0, tip}, {3.2, tip + 17}, {0.2, WORD_TOP}}).rotated(lane * 24).moved({lane * 5.0, 2});
        // The middle lane takes level 2 and the outermost lanes level 0.
        lamp(canvas, bolt, POWER_LEVELS[2 - out].energy, 1, 8);
    }
}

void paintWings(Canvas& canvas) {
    solid(canvas, polygon({{6, 46}, {30, 36}, {104, 41}, {84, 48}, {34, 48}, {6, 66}}).paired(), STEEL);
    solid(canvas, polygon({{6, 69}, {35, 51}, {76, 51}, {60, 58}, {38, 58}, {6, 80}}).paired(), STEEL);
    lamp(canvas, polygon({{30, 40.5}, {84, 43}, {31, 43.5}, {14, 53}}).paired(), PINK, 1, 4);
    // Laid over both pairs, this blade hides the gap between the upper wings, whose inner ends
    // stop at x = 6.
    solid(canvas, symmetric({{0, 31}, {13, 47}, {0, 88}}), STEEL, {.bevel = 2.5});
    lamp(canvas, symmetric({{0, 39}, {6, 48}, {0, 70}}), ULTRA, 1, 10);
}

Colour chrome(Vec point) {
    // Measured against the letter's own stretched height, so the sharp turn from white to violet
    // just past 0.5 comes at the same relative height in tall and short letters.
    const double down = (point.y - WORD_TOP) / (stretchAt(point.x) * LETTER_HEIGHT);
    return ramp({{-0.2, ULTRA.hot},
                 {0, rgb(0x2c8cf0)},
                 {0.3, rgb(0xa8ecff)},
                 {0.5, WHITE},
                 {0.52, rgb(0x5c1c78)},
                 {0.68, rgb(0xe8447c)},
                 {0.86, rgb(0xffb43c)},
                 {1.05, TURBO.hot}},
                down);
}

void paintWord(Canvas& canvas) {
    const Shape face = word();
    Canvas block = canvas.layer();
    // From the back forwards, so that each slice covers the darker one behind it. The farthest is
    // 3% narrower and 5.4 lower, which gives the block its perspective.
    for (int depth = 6; depth > 0; --depth) {
        const Colour side = mix(rgb(0x4a2ca0), rgb(0x120a34), depth / 6.0);
        block.fill(face.scaled(1 - 0.005 * depth, 1).moved({0, 0.9 * depth}), side);
    }
    canvas.draw(block.blurred(3), {}, Blend::Over);
    canvas.draw(block);
    solid(canvas, face, {rgb(0x3a2c80), rgb(0xc8d8ff), WHITE}, {.bevel = 1.3, .outline = 1, .shadow = 0});
    // The chrome is held back from the outline, starting 0.9 inside it and full from 1.3, so that
    // the bevelled rim stays visible.
    canvas.fill(face, [&](Vec point) { return chrome(point).faded(smoothStep(-0.9, -1.3, face.distance(point))); });
}

void paintGlint(Canvas& canvas, Vec centre, double size) {
    glow(canvas, centre, ULTRA.hot, size);
    canvas.fill(star(4, 0.09 * size, size).moved(centre), WHITE);
}

// Painted from back to front, as each layer partly hides those before it. The edges are faded last
// so that this reaches all of them.
void paintLogo(Canvas& canvas) {
    glow(canvas, ellipse({0, 6}, 100, 22), VIOLET.deep.faded(0.6), 42);
    paintWorld(canvas);
    paintVolley(canvas);
    paintWings(canvas);
    paintWord(canvas);
    // Sits on the V's upper left tip, which word() puts at about (-131, -37), so it has to move if
    // the word does.
    paintGlint(canvas, {-129, -35}, 11);
    paintGlint(canvas, {60, -21}, 7);
    fadeEdges(canvas, 3);
}

} // namespace

Picture logo() {
    return {"vorthane", 284, 183, paintLogo};
}

} // namespace art
