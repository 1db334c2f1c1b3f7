// A JSON decoder gives up on a whole file over one bad value. This takes such values out, so the rest can be read.
#pragma once

#include <string>
#include <string_view>

namespace kelbrin::vorthane {

// The game's own files are three deep. Nesting beyond this is not worth keeping.
inline constexpr int DEEPEST_NESTING_KEPT = 16;

// Puts null in the place of broken texts, numbers too large to hold and absurdly deep nesting; a broken key becomes
// "?". Text that is not JSON for any other reason stays so.
std::string withoutUndecodableValues(std::string_view json);

} // namespace kelbrin::vorthane
