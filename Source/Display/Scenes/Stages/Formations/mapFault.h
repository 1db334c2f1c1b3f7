#pragma once

#include <stdexcept>

namespace kelbrin::vorthane {

// What is wrong with a formation map or with one of its objects, as a sentence. Whoever catches it names the culprit.
class MapFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace kelbrin::vorthane
