// Tells whether the device is online.
#pragma once

#include "Platform/Services/system.h"

#include <string>
#include <utility>

namespace kelbrin::vorthane {

class NetworkUtils {
public:
    NetworkUtils(System& system, std::string probeHost) : system_(system), probeHost_(std::move(probeHost)) {}

    // Holds the game up for a second at most.
    bool checkIfOnline() const { return system_.canConnect(probeHost_, WEB_PORT, TIMEOUT); }

private:
    static constexpr int WEB_PORT = 80;
    static constexpr Millis TIMEOUT = 1000ms;

    System& system_;
    std::string probeHost_;
};

} // namespace kelbrin::vorthane
