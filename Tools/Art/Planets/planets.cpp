/*
 * Builds the two planet sheets from one list of layers, the overlays first and then a body for
 * each world. For each layer and size, a table says which sheet takes the picture, and `frameOf`
 * wraps the layer's shader in a painter for that size. Shaders work in body radii, so one shader
 * serves all the sizes, and layers of one size line up when they are stacked because they share
 * the body's radius, however large their own pictures are.
 */
#include "Planets/planets.h"

#include "Planets/layers.h"
#include "Planets/terrain.h"
#include "Toolkit/palette.h"

namespace art {
namespace {

// A size travels through this code as an index into this array, so the tables below must keep its
// order. The numbers themselves only end up in frame names: index 0 of the shadow is "shadow_300",
// a picture 57 wide.
constexpr std::array SIZE_CLASSES = {300, 600, 1000};
using PerSize = std::array<int, SIZE_CLASSES.size()>;

// Also sets the scale of the other layers of the same size, so a change here resizes what they
// draw but not their pictures.
constexpr PerSize BODY_SIDES = {56, 112, 187};
// Slightly larger than the body, yet the shadow is still cut off at the body's radius, so the
// extra is margin.
constexpr PerSize SHADOW_SIDES = {57, 114, 189};
constexpr PerSize SHELL_SIDES = {61, 122, 203};
constexpr PerSize THIN_SHELL_SIDES = {59, 118, 197};
// Reaches 40 / 27.5 = 1.45 radii at the smallest size, enough for a halo that ends at 1.42.
constexpr PerSize HALO_SIDES = {80, 160, 266};
// The third width is left at 0, which holds only while the rings' table gives no sheet for the
// largest size. The first reaches 58 / 27.5 = 2.1 radii, past the rings' outer edge at 2.03.
constexpr PerSize RING_WIDTHS = {116, 232};

// The haze that gathers at a planet's edge.
constexpr Colour AIR = rgb(0xa8ccff);

// One row of the table below. A row that gives no frost gets 0 from Geology, and so has no polar
// caps.
struct World {
    const char* name;
    PerSize sheets; // Which of the two sheets holds each size; 0 where there is none.
    Terrain terrain;
    Geology geology;
};

// clang-format off
constexpr World WORLDS[] = {
    // name                        sheets     terrain              seed grain colours                                           frost
    {"bitsBlue1",                 {1, 2, 0}, terrain::bits,       {1,  1.0, {0x0a1840, 0x1c3f8c, 0x3a78c8, 0x7cb8e8, 0xd4f0ff}}},
    {"bitsBlue2",                 {1, 2, 1}, terrain::bits,       {2,  1.4, {0x101038, 0x20406c, 0x2a8ca4, 0x6cd0cc, 0xe0fff4}}},
    {"bitsOrange",                {1, 2, 1}, terrain::bits,       {3,  1.2, {0x30100c, 0x74301a, 0xc06428, 0xe8a050, 0xffe0a8}}},
    {"bitsYellow",                {1, 2, 0}, terrain::bits,       {4,  0.8, {0x2c2410, 0x6c5420, 0xb89830, 0xe4cc60, 0xfff8c0}}},
    {"bubblesBlue",               {1, 2, 2}, terrain::bubbles,    {5,  1.1, {0x081444, 0x143c94, 0x2c78d0, 0x70c0f0, 0xdcf8ff}}},
    {"bubblesGreen",              {1, 2, 0}, terrain::bubbles,    {6,  1.0, {0x06241c, 0x125838, 0x309458, 0x84cc78, 0xe4fcc0}}},
    {"bubblesOrange",             {1, 2, 0}, terrain::bubbles,    {7,  0.8, {0x38100a, 0x8c3410, 0xd0701c, 0xf4b048, 0xfff0b8}}},
    {"bubblesPink",               {1, 0, 2}, terrain::bubbles,    {8,  1.3, {0x280c3c, 0x6c2070, 0xb44898, 0xe890c0, 0xffe0ec}}},
    {"bubblesRed",                {1, 2, 0}, terrain::bubbles,    {9,  0.9, {0x280614, 0x701424, 0xb43434, 0xe47c60, 0xffd4b0}}},
    {"continentsBlueGreen",       {1, 2, 0}, terrain::continents, {10, 1.0, {0x0a2468, 0x2484b8, 0x2c7c38, 0x7c9c48, 0xc8b884}}},
    {"continentsBlueGreen2",      {1, 2, 0}, terrain::continents, {11, 1.7, {0x08305c, 0x20a4b4, 0x58a04c, 0x246c3c, 0x8c9c70}}},
    {"continentsBlueGreenWhite",  {1, 0, 2}, terrain::continents, {12, 1.1, {0x0a2470, 0x2488c8, 0x2c8038, 0x8c9c4c, 0xd8c8a4}, 0.14}},
    {"continentsBlueGreenWhite2", {1, 2, 0}, terrain::continents, {13, 1.4, {0x102c58, 0x3c94b0, 0x28644c, 0x70987c, 0xf0f4f4}, 0.30}},
    {"continentsBlueRed",         {1, 2, 1}, terrain::continents, {14, 1.2, {0x141860, 0x346cb8, 0x8c3028, 0xc0603c, 0xecb484}}},
    {"continentsBlueRedWhite",    {1, 2, 0}, terrain::continents, {15, 0.9, {0x102058, 0x3c80b0, 0xa84434, 0x7c2c30, 0xe8d0c4}, 0.22}},
    {"cracksBlue1",               {1, 2, 1}, terrain::cracks,     {16, 1.0, {0x10162c, 0x2c3c68, 0x1c68c0, 0x48c0f4, 0xdcfcff}}},
    {"cracksRed1",                {1, 0, 1}, terrain::cracks,     {17, 1.2, {0x1c1216, 0x4c2c2c, 0xa82814, 0xf07420, 0xffe090}}},
    {"cracksRed2",                {1, 2, 0}, terrain::cracks,     {18, 0.8, {0x280c18, 0x682030, 0xb81c30, 0xf85c48, 0xffd0a8}}},
    {"cratersBlueGreenRed",       {1, 2, 0}, terrain::craters,    {19, 1.0, {0x182858, 0x2c5c8c, 0x4c9078, 0xa87c5c, 0xc85c48}}},
    {"cratersGrey",               {1, 2, 0}, terrain::craters,    {20, 1.2, {0x24262e, 0x484a54, 0x70727c, 0x94969c, 0xc0c0c4}}},
    {"cratersLightGrey",          {1, 2, 2}, terrain::craters,    {21, 1.1, {0x444650, 0x70727c, 0xa0a0a8, 0xc0c0c4, 0xe4e4e4}}},
    {"cratersRed",                {1, 2, 0}, terrain::craters,    {22, 0.9, {0x38141a, 0x702c24, 0xa84c30, 0xcc7c4c, 0xecb888}}},
    {"cratersRedBlueGreen",       {1, 0, 0}, terrain::craters,    {23, 0.7, {0x581820, 0xa04444, 0x6464a0, 0x4c9c94, 0x9cd49c}}},
    {"cratersWhite",              {1, 2, 0}, terrain::craters,    {24, 0.8, {0x5c6884, 0x909cb4, 0xc4ccdc, 0xe0e4ec, 0xfcfcff}}},
    {"dashesBlue",                {1, 0, 0}, terrain::dashes,     {25, 0.6, {0x0c1850, 0x1c3c9c, 0x346cd0, 0x84b4f0, 0xe8f4ff}}},
    {"dashesGrey",                {1, 0, 0}, terrain::dashes,     {26, 0.7, {0x20242c, 0x484e5c, 0x747c8c, 0xb0b4c0, 0xf0f0f4}}},
    {"dashesRed",                 {1, 2, 1}, terrain::dashes,     {27, 1.0, {0x300a18, 0x701c28, 0xac3c34, 0xe08860, 0xffdcb8}}},
    {"jupiterGreen",              {1, 2, 0}, terrain::jupiter,    {28, 1.0, {0x0c3030, 0x206450, 0x549c6c, 0xa4cc94, 0xecf4d0}}},
    {"jupiterPink",               {1, 2, 0}, terrain::jupiter,    {29, 0.8, {0x401858, 0x8c3c84, 0xc86ca0, 0xeca8bc, 0xffe8e4}}},
    {"jupiterRed",                {1, 0, 1}, terrain::jupiter,    {30, 1.2, {0x501414, 0x943424, 0xc46c40, 0xe4ac7c, 0xf8e8d0}}},
    {"jupiterWhite",              {1, 2, 0}, terrain::jupiter,    {31, 1.1, {0x5c5060, 0x948484, 0xc4b8ac, 0xe4dcd0, 0xfcfcf8}}},
    {"polesBlueRed",              {1, 2, 2}, terrain::poles,      {32, 1.0, {0x6c1c24, 0xb44c3c, 0x744478, 0x3c74c4, 0xb0dcf8}}},
    {"polesBrownGrey",            {1, 2, 0}, terrain::poles,      {33, 1.3, {0x48301c, 0x8c643c, 0x74645c, 0x9498a0, 0xd8dce4}}},
    {"polesPinkOrange",           {1, 2, 0}, terrain::poles,      {34, 0.8, {0xa84818, 0xe48c3c, 0xc85c5c, 0xdc80b0, 0xfcd4ec}}},
    {"polesWhiteOrange",          {1, 2, 1}, terrain::poles,      {35, 1.1, {0x7c3414, 0xc86c28, 0xe0a05c, 0xe4d4c0, 0xfcfcff}}},
    {"stripesBlue",               {1, 2, 1}, terrain::stripes,    {36, 1.0, {0x101c5c, 0x24489c, 0x4080cc, 0x84c0e8, 0xd8f4fc}}},
    {"stripesOrange",             {1, 0, 1}, terrain::stripes,    {37, 1.3, {0x54200c, 0x9c4c1c, 0xd08438, 0xecbc74, 0xfcecc4}}},
    {"stripesWhite",              {1, 2, 2}, terrain::stripes,    {38, 0.8, {0x545c78, 0x8890a8, 0xb8c0cc, 0xe0e0e4, 0xfffcf4}}},
};
// clang-format on

struct Layer {
    // `heights` copies `widths` when it is not given, so `widths` must stay declared before it.
    // The rows in `allLayers` go by position, which is why the shadow repeats its sides in order
    // to reach `disc`.
    const char* name;
    PerSize sheets;
    PerSize widths;
    Shader shader;
    PerSize heights = widths;
    bool disc = false; // It ends in a sharp circle at the body's edge.
};

// The shader keeps a reference to the world, so the world must outlive every layer and frame made
// from it. The rows of WORLDS do, as they last as long as the program; a temporary would not.
Layer bodyOf(const World& world) {
    const Shader ground = [&world](Vec point) {
        // Dims the ground from 0.95 in the middle to roughly 0.75 at the edge, which makes the
        // ball look round even without its shadow.
        const double towardsLimb = smoothStep(0.5, 1.05, length(point));

        // The 16th power holds the haze to the rim: its share is 0.45 at the edge but about 0.013
        // at 0.8 of the radius. `saturate` stops the power from growing in the thin strip that is
        // shaded past the edge.
        return mix(world.terrain(world.geology, layers::onGlobe(point)).lit(0.95 - 0.2 * towardsLimb), AIR,
                   0.45 * std::pow(saturate(length(point)), 16));
    };
    return {.name = world.name, .sheets = world.sheets, .widths = BODY_SIDES, .shader = ground, .disc = true};
}

// The order here is the order of the frames in a sheet. A shader takes nothing but a point, so the
// small lambdas fix the seeds and shapes that tell the variants apart.
std::vector<Layer> allLayers() {
    using namespace layers;
    // clang-format off
    std::vector<Layer> all = {
        {"haloWhite",        {1, 1, 1}, HALO_SIDES,       halo},
        {"shadow",           {2, 2, 2}, SHADOW_SIDES,     shadow, SHADOW_SIDES, true},
        {"rings",            {2, 1, 0}, RING_WIDTHS,      rings,  BODY_SIDES},
        {"cloud1",           {1, 1, 0}, BODY_SIDES,       [](Vec at) { return clouds(at, 41, 0.3, 1); }},
        {"cloud2",           {1, 1, 0}, BODY_SIDES,       [](Vec at) { return clouds(at, 42, 0.9, 1.5); }},
        {"cloud3",           {1, 1, 0}, BODY_SIDES,       [](Vec at) { return clouds(at, 43, 0.5, 3); }},
        {"cloudsRing1",      {1, 1, 0}, BODY_SIDES,       [](Vec at) { return cloudBelts(at, 44, 1); }},
        {"cloudsRing2",      {1, 1, 0}, BODY_SIDES,       [](Vec at) { return cloudBelts(at, 45, 2.3); }},
        {"cloudsSpiral",     {1, 1, 1}, BODY_SIDES,       cyclone},
        {"ionbandMidThin",   {1, 1, 1}, SHELL_SIDES,      [](Vec at) { return ionBand(at, 0, 0.04); }},
        {"ionbandMidMedium", {1, 1, 0}, SHELL_SIDES,      [](Vec at) { return ionBand(at, 0, 0.1); }},
        {"ionbandmidThick",  {1, 1, 0}, SHELL_SIDES,      [](Vec at) { return ionBand(at, 0, 0.19); }},
        {"ionbandSideThin",  {1, 1, 0}, SHELL_SIDES,      [](Vec at) { return ionBand(at, -0.55, 0.035); }},
        {"ionosphere1",      {2, 1, 0}, SHELL_SIDES,      [](Vec at) { return ionosphere(at, 0.15, 0); }},
        {"ionosphere2",      {2, 1, 0}, THIN_SHELL_SIDES, [](Vec at) { return ionosphere(at, 0.06, 0.3); }},
        {"ionosphere3",      {2, 1, 1}, SHELL_SIDES,      [](Vec at) { return ionosphere(at, 0.11, 0.8); }},
    };
    // clang-format on
    for (const World& world : WORLDS)
        all.push_back(bodyOf(world));
    return all;
}

Frame frameOf(const Layer& layer, std::size_t size) {
    // The layer and size are captured by value because the painter is stored in the sheet and
    // outlives the list that `planetSheet` loops over.
    const Painter paint = [layer, size](Canvas& canvas) {
        // Taken from the body's side, not the layer's own, so that stacked layers agree. A side of
        // 56 gives 27.5, which leaves half a unit at each edge for the soft rim.
        const double bodyRadius = (BODY_SIDES[size] - 1) / 2.0;

        canvas.shade([&](Vec point) {
            // Softens the rim of a disc over one unit at scale 1: with a radius of 27.5, coverage
            // is 1 at 27, 0.5 at 27.5 and 0 at 28. A larger scale narrows the ramp to match. Other
            // layers get full coverage and fade out through their own shaders.
            const double coverage = layer.disc ? saturate(0.5 + (bodyRadius - length(point)) * canvas.scale()) : 1;
            // The shader is skipped where nothing would show. Dividing by the radius turns canvas
            // units into the body radii that shaders expect.
            return coverage > 0 ? layer.shader(point / bodyRadius).faded(coverage) : CLEAR;
        });
    };
    // The brackets matter: the suffix has to become a string first, as two plain character
    // pointers cannot be added.
    return {layer.name + ("_" + std::to_string(SIZE_CLASSES[size])), layer.widths[size], layer.heights[size], paint};
}

Sheet planetSheet(int number, int width, int height) {
    // The number does two jobs: it names the sheet and its folder, and it picks the table entries
    // that belong there.
    const std::string name = "planets" + std::to_string(number);
    Sheet sheet = {.folder = name, .name = name, .width = width, .height = height};
    for (const Layer& layer : allLayers()) {
        for (std::size_t size = 0; size < SIZE_CLASSES.size(); ++size) {
            // An entry of {1, 2, 0} puts the 300 picture on the first sheet and the 600 one on the
            // second, and leaves out the 1000. Numbers start at 1, so a 0 matches no sheet.
            if (layer.sheets[size] == number)
                sheet.frames.push_back(frameOf(layer, size));
        }
    }
    return sheet;
}

} // namespace

Sheet planets1() {
    return planetSheet(1, 1023, 0);
}

// Goes through the same list as the first sheet, built afresh, and keeps the entries marked 2.
Sheet planets2() {
    return planetSheet(2, 849, 1022);
}

} // namespace art
