/*
 * Finds a device's row in a table by its hardware identifier and builds an IOSInfo from it. On a
 * simulator the identifier is first replaced by one inferred from the screen size, and all later
 * steps use that one. The overload with a query builds the whole IOSInfo and then picks one fact
 * out of it.
 */
#include "Utilities/iOSinfo.h"

#include <algorithm>
#include <utility>

namespace kelbrin::vorthane {
namespace {

// Identifiers have the form "iPad2,5". A piece such as "iPad2" covers a whole family, so the exact
// rows for single members must stand above the family's row, or they would never be reached.
enum class Match { contains, exactly };

struct Model {
    Match match;
    // A whole identifier or a piece of one, depending on `match`.
    std::string_view architecture;
    std::string_view name;
    // Multiplies the base size below, which differs between tablets and handhelds; it means
    // nothing without that base.
    int scale;
    bool hasCamera;
    bool isWideScreen;
};

// The first row that matches wins.
// clang-format off
constexpr Model MODELS[] = {
    // match          architecture  name                   scale  camera  wide
    {Match::contains, "iPhone1,1",  "iPhone",              1,     true,   false},
    {Match::contains, "iPhone1,2",  "iPhone 3G",           1,     true,   false},
    {Match::contains, "iPhone2,1",  "iPhone 3GS",          1,     true,   false},
    {Match::contains, "iPhone3",    "iPhone 4",            2,     true,   false},
    {Match::contains, "iPhone4",    "iPhone 4S",           2,     true,   false},
    {Match::contains, "iPhone5",    "iPhone 5",            2,     true,   true},
    {Match::contains, "iPhone6",    "iPhone 5S",           1,     true,   true},
    {Match::contains, "iPad1",      "iPad",                2,     false,  false},
    {Match::exactly,  "iPad2,5",    "iPad mini",           2,     true,   false},
    {Match::exactly,  "iPad2,6",    "iPad mini",           2,     true,   false},
    {Match::exactly,  "iPad2,7",    "iPad mini",           2,     true,   false},
    {Match::contains, "iPad2",      "iPad 2",              2,     true,   false},
    {Match::contains, "iPad3",      "iPad 3",              4,     true,   false},
    {Match::contains, "iPad4",      "iPad 4",              4,     true,   false},
    {Match::contains, "iPod1,1",    "iPod touch",          1,     false,  false},
    {Match::contains, "iPod2,1",    "iPod touch, 2nd gen", 1,     false,  false},
    {Match::contains, "iPod3,1",    "iPod touch, 3rd gen", 1,     false,  false},
    {Match::contains, "iPod4,1",    "iPod touch, 4th gen", 2,     true,   false},
    {Match::contains, "iPod5,1",    "iPod touch, 5th gen", 1,     true,   true},
    {Match::contains, "iPad",       "unknown iOS device",  2,     true,   false},
    {Match::contains, "iPod4",      "unknown iOS device",  2,     true,   false},
    {Match::contains, "iP",         "unknown iOS device",  1,     true,   false},
    {Match::contains, "",           "non-iOS device",      1,     true,   false},
};
// clang-format on

// A simulator reports the computer it runs on, so the simulated device is told by one side of its screen.
constexpr std::pair<int, std::string_view> SIMULATED_ARCHITECTURES[] = {
    {480, "iPhone2,1"}, {960, "iPhone4,1"}, {1136, "iPhone5,1"}, {1024, "iPad2,1"}, {2048, "iPad3,1"}};

constexpr PixelSize HANDHELD_AT_SCALE_1 = {320, 480};
constexpr PixelSize TABLET_AT_SCALE_1 = {384, 512};

bool contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

// The result is a view that may point at text held by `device`, so it must not outlive it. IOSInfo
// therefore takes copies.
std::string_view architectureOf(const Device& device) {
    if (device.isSimulator && (contains(device.model, "iPhone") || contains(device.model, "iPad"))) {
        for (const auto& [side, architecture] : SIMULATED_ARCHITECTURES) {
            // Either side may match, so the orientation does not matter: a simulated iPhone of 640
            // by 960 is taken for an "iPhone4,1" whichever way it is held.
            if (side == device.pixelWidth || side == device.pixelHeight) {
                return architecture;
            }
        }
    }
    // Also reached by a simulator whose screen has none of the listed sides; it keeps the
    // identifier it reported.
    return device.architecture;
}

// The search result is dereferenced at once, so the table must keep a last row that matches
// whatever the others do not. The reference points into the constant table and stays valid.
const Model& modelOf(std::string_view architecture) {
    return *std::ranges::find_if(MODELS, [&](const Model& model) {
        return model.match == Match::exactly ? architecture == model.architecture
                                             : contains(architecture, model.architecture);
    });
}

} // namespace

IOSInfo iOSinfo(const Device& device) {
    const std::string_view architecture = architectureOf(device);
    const Model& model = modelOf(architecture);
    // Judged by the replaced identifier, so a simulated iPad counts as a tablet.
    const bool isTablet = contains(architecture, "iPad");

    const PixelSize base = isTablet ? TABLET_AT_SCALE_1 : HANDHELD_AT_SCALE_1;
    // The size comes from the table, not from the pixels the device reports: "iPad3,1" has scale
    // 4, so 4 * 384 by 4 * 512 is 1536 by 2048.
    PixelSize size{base.width * model.scale, base.height * model.scale};
    // The base sizes are upright, so landscape swaps the sides.
    if (device.isLandscape) {
        std::swap(size.width, size.height);
    }
    return {.architecture = std::string(architecture),
            .modelName = std::string(model.name),
            .formFactor = isTablet ? "tablet" : "handheld",
            .hasCamera = model.hasCamera,
            .pixelSize = size,
            .scale = model.scale,
            .isWideScreen = model.isWideScreen,
            .isSimulator = device.isSimulator};
}

IOSFact iOSinfo(const Device& device, std::string_view query) {
    const IOSInfo info = iOSinfo(device);
    const std::pair<std::string_view, IOSFact> facts[] = {
        {"form", info.formFactor}, {"scale", info.scale},   {"arch", info.architecture}, {"real", info.modelName},
        {"cam", info.hasCamera},   {"res", info.pixelSize}, {"wide", info.isWideScreen}, {"sim", info.isSimulator}};
    // The order of this list decides, not the order of words in the query: "scale and form" gives
    // the form. Keywords match inside longer words too, so "search" finds "arch", and case
    // matters.
    for (const auto& [keyword, fact] : facts) {
        if (contains(query, keyword)) {
            return fact;
        }
    }
    return info;
}

} // namespace kelbrin::vorthane
