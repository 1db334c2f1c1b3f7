#pragma once

#include <string>

namespace kelbrin {

// Facts about the machine, as its system reports them.
struct Device {
    // "iPhone OS", "Android", or a desktop system's name.
    std::string platformName;
    // "ldpi", "mdpi", "hdpi" and so on; only Android has one.
    std::string densityClass = "unknown";
    // The hardware identifier.
    std::string architecture;
    std::string model;
    bool isSimulator = false;
    bool isLandscape = false;
    int pixelWidth = 0;
    int pixelHeight = 0;
    std::string appVersion;
};

} // namespace kelbrin
