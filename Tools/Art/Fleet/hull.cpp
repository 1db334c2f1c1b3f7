// The ship behind the guns: a wing as wide as the five lanes, a fuselage and a forked tail.
#include "Craft/fittings.h"
#include "Fleet/fleetSheet.h"

namespace art {
namespace {

// Five lanes of 64 units, the width of a gun's frame.
constexpr int WIDTH = 320;
// Gives 100.5 units above and below the centre, just enough for the wing's top at -100 and the
// fins' ends at 99.
constexpr int HEIGHT = 201;
// Where the flying fleet puts its reactors and the roots of its flames.
constexpr Vec REACTOR = {59.25, -60.5};
// The engines below are painted at these same points, so a change moves the painted nozzle, but
// the flame must be moved with it.
constexpr Vec WING_NOZZLE = {97, -18};
constexpr Vec TAIL_NOZZLE = {16, 77};

// The nozzle is the centre of the mouth, and the engine extends up from there by its length. That
// must exceed 32, or nothing is left for the grille: 70 leaves 38 with a count of 10, and 52
// leaves 20 with a count of 7.
void engine(Canvas& canvas, Vec nozzle, double width, double length) {
    const double half = width / 2;
    const Shape bell = symmetric({{half * 0.7, -10}, {half, -3}, {half, 0}}).moved(nozzle);
    solid(canvas, bell, GUNMETAL, domed(half));
    solid(canvas, box(nozzle + Vec{0, -1}, width + 1, 2.4, 1), STEEL, INLAY);
    const Shape cowl = symmetric({{half * 0.5, -length}, {half + 1, 9 - length}, {half + 1, -12}, {half - 1, -8}});
    solid(canvas, cowl.rounded(3).moved(nozzle), CERAMIC, domed(half + 1));
    solid(canvas, box(nozzle + Vec{0, -16}, width + 2.4, 4), COBALT, INLAY);
    grille(canvas, nozzle + Vec{0, -length / 2 - 6}, half, length - 32, static_cast<int>(length / 7));
}

void wing(Canvas& canvas) {
    const Shape frame = symmetric({{157, -100}, {152, -66}, {116, -42}, {76, -27}, {44, 6}, {30, 52}});
    // The dark frame lies under all the panels and shows between them. The gap from x = 86 to 110
    // takes the engine, whose cowl spans 86 to 108.
    panelled(canvas, frame, GUNMETAL, SLAB, 14);
    for (int rib = 0; rib < 7; ++rib) {
        // Seven ribs need six intervals, so dividing by 6.0 puts the first and the last exactly on
        // the two end points.
        const Vec root = mix(Vec{74, -36}, Vec{42, -2}, rib / 6.0);
        solid(canvas, line({root, root + Vec{5, 6}}, 2).paired(), STEEL, INLAY);
    }

    const Shape tip = polygon({{146, -98}, {159, -98}, {159, -62}, {153, -24}, {146, -52}});
    const Shape outer = polygon({{110, -89}, {145, -89}, {145, -67}, {110, -45}});
    const Shape inner = polygon({{24, -89}, {86, -89}, {86, -43}, {68, -35}, {38, -3}, {24, -3}});
    panelled(canvas, (outer + inner).paired(), CERAMIC, {.bevel = 1.8}, 20);
    solid(canvas, polygon({{113, -64}, {142, -82}, {142, -74}, {113, -56}}).paired(), COBALT, INLAY);
    solid(canvas, polygon({{113, -72}, {135, -85.5}, {140, -85.5}, {113, -68.5}}).paired(), COPPER, INLAY);
    solid(canvas, polygon({{32, -36}, {60, -36}, {37, -11}, {32, -11}}).paired(), COBALT, PLATE);
    rivets(canvas, bothSides({{82, -84}, {82, -54}, {115, -84}, {141, -69.5}, {36, -84}}), 0.9);
    solid(canvas, tip.paired(), COBALT, BLADE);
    lamp(canvas, box({152.5, -70}, 2.2, 14, 1).paired(), RUNNING_LIGHT, 0.9, 5);

    for (const Vec socket : bothSides({REACTOR})) {
        solid(canvas, regular(8, 22.5, 22.5).moved(socket), GUNMETAL, SLAB);
        solid(canvas, ring(socket, 14.5, 18), STEEL, domed(1.8));
        // Only a faint glow at 0.45, for the bare socket.
        orb(canvas, socket, 11, RUNNING_LIGHT, 0.45);
    }
    for (const Vec nozzle : bothSides({WING_NOZZLE}))
        engine(canvas, nozzle, 20, 70);
}

// The beam along the wing's leading edge, with a socket for each gun.
void gunBeam(Canvas& canvas) {
    solid(canvas, box({0, -96}, 318, 11), GUNMETAL, SLAB);
    // Lane centres run from -128 to 128 in steps of 64, so each socket sits at the middle of its
    // gun's frame.
    for (int lane = -2; lane <= 2; ++lane) {
        const Shape socket = symmetric({{19, -103}, {19, -94}, {13, -87}}).moved({64.0 * lane, 0});
        solid(canvas, socket, STEEL, {.bevel = 1.6});
        grille(canvas, {64.0 * lane, -94}, 20, 6, 2);
    }
    // At 32 and 96, halfway between the lanes, where the sockets leave the beam free. Paired, they
    // make four lights.
    lamp(canvas, (box({32, -95.5}, 14, 1.8, 1) + box({96, -95.5}, 14, 1.8, 1)).paired(), RUNNING_LIGHT, 0.7);
}

void tail(Canvas& canvas) {
    const Shape fin = polygon({{24, 8}, {40, 22}, {58, 66}, {55, 99}, {42, 70}, {24, 56}});
    panelled(canvas, fin.paired(), CERAMIC, {.bevel = 2.4}, 20);
    solid(canvas, polygon({{41, 30}, {55.5, 66}, {53.5, 88}, {47, 64}}).paired(), COBALT, INLAY);
    solid(canvas, polygon({{35, 24}, {37.5, 26}, {44, 64}, {42, 62}}).paired(), COPPER, INLAY);
    // Written out because the middle nozzle has no twin: mirroring would paint it twice. The cowls
    // are 15 wide and 16 apart, so 1 unit stays free between them, and the outer ones end at 23.5,
    // just short of the fins at 24.
    for (const Vec nozzle : {TAIL_NOZZLE, Vec{-TAIL_NOZZLE.x, TAIL_NOZZLE.y}, Vec{0, TAIL_NOZZLE.y}})
        engine(canvas, nozzle, 13, 52);
}

void fuselage(Canvas& canvas) {
    solid(canvas, symmetric({{18, -84}, {31, -62}, {29, -8}, {33, 14}, {24, 38}}).rounded(5), GUNMETAL, SLAB);
    solid(canvas, symmetric({{11, -85}, {25, -60}, {22, -12}, {12, -2}}).rounded(7), CERAMIC, domed(17));
    solid(canvas, polygon({{13, 2}, {24, -7}, {29, 14}, {22, 33}, {13, 33}}).paired(), CERAMIC, {.bevel = 1.8});
    for (const Vec centre : bothSides({{20, 15}}))
        grille(canvas, centre, 7, 18, 6);
    solid(canvas, symmetric({{7, -30}, {11, -16}, {9, 26}, {0, 48}}).rounded(2), COBALT, BLADE);
    // Four lights down the blue spine, at -12, -2, 8 and 18, so they must follow it.
    for (int light = 0; light < 4; ++light)
        lamp(canvas, box({0, -12.0 + 10 * light}, 2.2, 6, 1), RUNNING_LIGHT, 0.85);

    const Shape canopy = symmetric({{5, -77}, {13, -58}, {10, -36}, {0, -31}}).rounded(6);
    solid(canvas, canopy, GLASS, {.bevel = 0, .dome = 12, .outline = 1.4});
    // The canopy's struts go over the glass, and the cockpit's glow over both.
    canvas.fill(line({{-11, -56}, {0, -60}, {11, -56}}, 0.9) + line({{0, -60}, {0, -33}}, 0.9), STEEL.body);
    glow(canvas, Vec{0, -46}, RUNNING_LIGHT.deep.faded(0.6), 16);
    seam(canvas, (line({{15, -52}, {24, -48}}, 0.6) + line({{12, -28}, {22, -24}}, 0.6)).paired());
}

// The order decides what hides what. The fuselage must follow the wing and the tail, since it
// covers the inner ends of the panels and fins and the front of the middle engine. The beam must
// follow the wing, whose upper edge it overlies.
void paintHull(Canvas& canvas) {
    wing(canvas);
    tail(canvas);
    fuselage(canvas);
    gunBeam(canvas);
}

} // namespace

void addHull(Sheet& sheet) {
    // Traced from the paint, so it needs no outline by hand as the guns do.
    sheet.frames.push_back({.name = "fleetBody", .width = WIDTH, .height = HEIGHT, .paint = paintHull, .traced = true});
}

} // namespace art
