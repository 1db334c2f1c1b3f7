// The share bar's buttons: a speech bubble and a beacon, nobody's trade mark.
#include "Titles/titles.h"
#include "Toolkit/brushes.h"

namespace art {
namespace {

constexpr int BUTTON_SIDE = 47;

// Three layers, each on top of the last: a metal octagon, a coloured face and the symbol. The
// painter copies its arguments, because it can run after the caller's shapes are gone.
Picture button(const std::string& path, const Energy& energy, const Shape& symbol) {
    const Painter paint = [=](Canvas& canvas) {
        // Turned by 22.5 degrees, the octagon has flat sides along the edges, about 22.2 from the
        // centre, so a radius of 24 still fits a half-width of 23.5.
        solid(canvas, regular(8, 24, 22.5).rounded(2), {rgb(0x242a48), rgb(0x8894b8), WHITE},
              {.bevel = 1.6, .shadow = 0});
        solid(canvas, regular(8, 20.5, 22.5).rounded(2),
              {energy.deep.lit(0.25), energy.deep.lit(0.8), energy.body, 0.2}, {.bevel = 0, .dome = 7, .shadow = 0});
        solid(canvas, symbol, {energy.hot, WHITE, WHITE}, {.bevel = 0.6, .outline = 0});
    };
    return {path, BUTTON_SIDE, BUTTON_SIDE, paint, 4};
}

} // namespace

Picture messageButton() {
    const Shape bubble = polygon({{-13, -11}, {13, -11}, {13, 7}, {0, 7}, {-8, 14}, {-7, 7}, {-13, 7}}).rounded(3);
    return button("twitter", FIRE, bubble - star(5, 2.9, 6.6).moved({0, -1.5}));
}

Picture broadcastButton() {
    // The arcs are drawn on the right only, and paired() adds their mirror image.
    const Shape waves = (arc(6.5, 9, -42, 42) + arc(11.5, 14, -42, 42)).paired();
    const Shape mast = symmetric({{0, 2}, {5, 17}, {0, 14}});
    return button("FB_Logo", VIOLET, (waves + mast + circle({}, 3.4)).moved({0, -3}));
}

} // namespace art
