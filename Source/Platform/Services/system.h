#pragma once

#include "Platform/Time/clock.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kelbrin {

// What the operating system does for the application beyond pictures, sound and files.
class System {
public:
    virtual ~System() = default;

    // Whole seconds since the epoch.
    virtual std::int64_t calendarTime() const = 0;
    virtual void hideStatusBar() = 0;
    // Whether a TCP connection can be made. Blocks for `timeout` at most, the name look-up included.
    virtual bool canConnect(const std::string& host, int port, Millis timeout) = 0;
    // Hands an http or https address to the system browser; false if it did not.
    virtual bool openUrl(const std::string& url) = 0;
    // The store's rate-this-app pop-up; false if there is none.
    virtual bool showRatePopup(const std::string& iOSAppId, const std::vector<std::string>& androidStores) = 0;
};

} // namespace kelbrin
