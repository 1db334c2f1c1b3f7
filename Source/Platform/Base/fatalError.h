#pragma once

#include <stdexcept>

namespace kelbrin {

// Something the application cannot go on without. Its text is the one line the player is shown before an orderly exit.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace kelbrin
