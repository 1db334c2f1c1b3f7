// A JSON decoder gives up on a whole file over one bad value. This takes such values out, so the rest can be read.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace kelbrin::vorthane {

// Puts null in the place of broken texts, numbers too large to hold and absurdly deep nesting; a broken key becomes
// "?". Text that is not JSON for any other reason stays so.
std::string withoutUndecodableValues(std::string_view json);

// The game's own files are a small fraction of this, even whole.
inline constexpr std::size_t LARGEST_VALUE_KEPT = 1 << 20;

// Takes out the members that would slow down every later reading and writing. Whether there were any.
bool removeOversizedValues(nlohmann::json& object);

} // namespace kelbrin::vorthane
