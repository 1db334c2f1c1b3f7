#pragma once

#include "Platform/Display/graphics.h"

#include <string_view>
#include <vector>

namespace kelbrin {

// Cuts a text into lines no wider than `width`: at line breaks, else after the last space that fits, else inside a
// word. The lines are views of `text` and together make all of it but its line breaks. There is always at least one.
std::vector<std::string_view> wrapText(Graphics& graphics, std::string_view text, double fontSize, double width);

} // namespace kelbrin
