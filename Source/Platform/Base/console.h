#pragma once

#include <string_view>

namespace kelbrin {

// Where printed lines go.
class Console {
public:
    virtual ~Console() = default;
    virtual void print(std::string_view line) = 0;
};

} // namespace kelbrin
