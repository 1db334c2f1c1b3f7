// What the hardware identifier of an iOS device says about it.
#pragma once

#include "Platform/Services/device.h"

#include <string>
#include <string_view>
#include <variant>

namespace kelbrin::vorthane {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

struct IOSInfo {
    std::string architecture;
    std::string modelName;
    std::string formFactor; // "tablet" or "handheld"
    bool hasCamera = true;
    PixelSize pixelSize;
    int scale = 1;
    bool isWideScreen = false;
    bool isSimulator = false;

    bool operator==(const IOSInfo&) const = default;
};

IOSInfo iOSinfo(const Device& device);

using IOSFact = std::variant<IOSInfo, std::string, int, bool, PixelSize>;

// The fact named by the first of "form", "scale", "arch", "real", "cam", "res", "wide" and "sim" that `query`
// contains, or all of them when it contains none.
IOSFact iOSinfo(const Device& device, std::string_view query);

} // namespace kelbrin::vorthane
