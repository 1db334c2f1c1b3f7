// The analytics logger. It keeps nothing and sends nothing; a debugging build prints the events' names.
#pragma once

#include "Platform/Base/console.h"
#include "Specifications/globals.h"

#include <initializer_list>
#include <string_view>
#include <variant>

namespace kelbrin::vorthane {

class DummyAnalytics {
public:
    struct Field {
        std::string_view name;
        std::variant<std::string_view, int, double> value;
    };

    DummyAnalytics(Console& console, const BuildFlags& flags) : console_(console), isDebugging_(flags.DEBUGGING) {}

    void init(std::string_view /*apiKey*/) {}

    void logEvent(std::string_view eventName, std::initializer_list<Field> /*fields*/ = {}) {
        if (isDebugging_) {
            console_.print(eventName);
        }
    }

private:
    Console& console_;
    bool isDebugging_;
};

} // namespace kelbrin::vorthane
