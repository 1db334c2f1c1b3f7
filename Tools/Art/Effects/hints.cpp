// The hand that shows a new player how to tap and swipe, and the arrows of the character wheel.
#include "Effects/effects.h"
#include "Toolkit/brushes.h"

namespace art {
namespace {

constexpr int LANE_WIDTH = 64;
constexpr int SWIPE_STEPS = 6;
// Orange, to stand out from the white and blue guns under it.
constexpr Material GLOVE = {rgb(0xa8380c), rgb(0xff9c38), rgb(0xffe4b0), 0.3};
constexpr Material CUFF = {rgb(0x6a78a8), rgb(0xe6ecfa), WHITE};
constexpr Energy SIGNAL = {rgb(0x5a86ff), rgb(0xc4dcff), WHITE};

void paintHand(Canvas& canvas, Vec fingertip, double size) {
    const auto placed = [&](const Shape& shape) { return shape.rotated(-14).scaled(size, size).moved(fingertip); };
    const Shape hand = polygon({{-4, -3},
                                {4, -3},
                                {4, 12},
                                {9, 11},
                                {10.5, 14},
                                {15, 13.5},
                                {16, 16.5},
                                {21, 16.5},
                                {21, 29},
                                {17, 37},
                                {0, 37},
                                {-13, 22},
                                {-9, 17.5},
                                {-4, 23}});
    solid(canvas, placed(hand.rounded(3.6)), GLOVE, {.bevel = 0, .dome = 4, .outline = 1.2, .shadow = 0});
    for (const Vec knuckle : {Vec{4.2, 13}, Vec{10.2, 14.5}, Vec{15.7, 17}})
        canvas.fill(placed(line({knuckle, knuckle + Vec{0, 6}}, 0.9)), GLOVE.dark);
    solid(canvas, placed(box({8.5, 38.5}, 20, 5, 1.5)), CUFF, {.outline = 1});
}

void paintRipple(Canvas& canvas, Vec centre, double radius, double heat) {
    canvas.shade([&](Vec point) { return INK.faded(0.6 * heat * bell(length(point - centre) - radius, 3.5)); });
    canvas.shade([&](Vec point) { return SIGNAL.at(heat * bell(length(point - centre) - radius, 1.9)); });
}

// The hand hovers, presses, and leaves a ripple.
void paintTap(Canvas& canvas, int step) {
    constexpr double LIFT[] = {1, 0, 0.3};
    paintRipple(canvas, {}, 9 + 7.5 * step, step == 0 ? 0.5 : 1);
    if (step > 0)
        paintRipple(canvas, {}, 8 * step, 0.8);
    paintHand(canvas, Vec{1, -5} * LIFT[step], mix(0.9, 1.02, LIFT[step]));
}

void paintSwipe(Canvas& canvas, int step) {
    const double progress = smoothStep(-0.5, SWIPE_STEPS - 0.5, step);
    const Shape arrow = symmetric({{0, -68}, {19, -44}, {7, -47}, {3, 16}}).rounded(1.5);
    const double fingerY = mix(10, -34, progress);
    glow(canvas, arrow, SIGNAL.deep.faded(0.4 + 0.5 * progress), 9);
    canvas.fill(arrow, [&](Vec point) {
        return SIGNAL.at(0.45 + 0.5 * bell(point.y - fingerY + 24, 22)).faded(smoothStep(18, -10, point.y));
    });
    paintRipple(canvas, {0, fingerY}, 9, 0.9);
    paintHand(canvas, {0, fingerY}, 0.92);
}

// White, because the wheel tints it. `direction` is -1 for up and 1 for down.
Frame wheelArrow(const std::string& name, double direction, double size) {
    // The wheel hangs its up arrow further from the character than its down arrow; drawing both low evens that out.
    constexpr double LOW = 8;
    const Painter paint = [=](Canvas& canvas) {
        const Shape arrow = symmetric({{0, 7.5}, {16, -6.5}, {0, -3.5}}).rounded(1.2);
        solid(canvas, arrow.scaled(size, size * direction).moved({0, LOW}), {rgb(0x909090), rgb(0xf4f4f4), WHITE},
              {.outline = 0, .shadow = 0});
    };
    return {.name = name, .width = 52, .height = 36, .paint = paint};
}

} // namespace

void addHints(Sheet& sheet) {
    sheet.addSeries("hintTap", 3, LANE_WIDTH, 92, paintTap);
    sheet.addSeries("hintArrow", SWIPE_STEPS, LANE_WIDTH, 152, paintSwipe);
    sheet.sequences.push_back({"hintTap", numbered("hintTap", {1, 2, 3}), 450});
    sheet.sequences.push_back({"hintArrow", numbered("hintArrow", {1, 2, 3, 4, 5, 6}), 900});
    // The pods take their hint look from the fleet's sheet.
    sheet.sequences.push_back({"hintPod", {}, 0});
}

void addWheelArrows(Sheet& sheet) {
    for (const Frame& arrow : {wheelArrow("arrowSelectUp", -1, 1), wheelArrow("arrowSelectUpPressed", -1, 1.2),
                               wheelArrow("arrowSelectDown", 1, 1)}) {
        sheet.frames.push_back(arrow);
        sheet.sequences.push_back({arrow.name, {arrow.name}, 400, Play::Once});
    }
}

} // namespace art
