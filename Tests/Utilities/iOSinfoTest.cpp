/*
 * Checks how a device description becomes a set of facts about the model, and how a query picks
 * one of them. Real devices are told by their hardware identifier, a simulated one by its model
 * and screen.
 */
#include "Utilities/iOSinfo.h"

#include <gmock/gmock.h>

namespace kelbrin::vorthane {
namespace {

// An identifier has to match as a whole: "iPad2,5" is a mini, but "iPad2,50" falls back to iPad 2.
// An unknown iPad still counts as a tablet.
TEST(IOSInfo, TellsTheModelFromTheHardwareIdentifier) {
    // clang-format off
    const IOSInfo cases[] = {
        {"iPhone4,1", "iPhone 4S",          "handheld", true,  {640, 960},   2, false},
        {"iPhone5,2", "iPhone 5",           "handheld", true,  {640, 960},   2, true},
        {"iPod2,1",   "iPod touch, 2nd gen","handheld", false, {320, 480},   1, false},
        {"iPad2,5",   "iPad mini",          "tablet",   true,  {768, 1024},  2, false},
        {"iPad2,50",  "iPad 2",             "tablet",   true,  {768, 1024},  2, false},
        {"iPad9,1",   "unknown iOS device", "tablet",   true,  {768, 1024},  2, false},
        {"x86_64",    "non-iOS device",     "handheld", true,  {320, 480},   1, false},
    };
    // clang-format on
    for (const IOSInfo& expected : cases) {
        // The architecture is the only input, so the other facts must follow from it.
        EXPECT_EQ(iOSinfo({.architecture = expected.architecture}), expected) << expected.architecture;
    }
}

TEST(IOSInfo, TellsASimulatedDeviceByItsScreenAndAnswersQueries) {
    Device device{
        .architecture = "x86_64", .model = "iPad Retina", .isSimulator = true, .pixelWidth = 1536, .pixelHeight = 2048};
    const IOSInfo all{"iPad3,1", "iPad 3", "tablet", true, {1536, 2048}, 4, false, true};

    // A query that names no fact gives the whole set.
    EXPECT_EQ(iOSinfo(device, "anything"), IOSFact(all));
    EXPECT_EQ(iOSinfo(device, "realName"), IOSFact("iPad 3"));
    EXPECT_EQ(iOSinfo(device, "real scale"), IOSFact(4));
    // Turning the device swaps the two sides of the resolution, though its pixelWidth and
    // pixelHeight stay as they were.
    device.isLandscape = true;
    EXPECT_EQ(iOSinfo(device, "resolution"), IOSFact(PixelSize{2048, 1536}));
}

} // namespace
} // namespace kelbrin::vorthane
