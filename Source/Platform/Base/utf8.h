// Texts are UTF-8 throughout; these keep characters whole.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelbrin::utf8 {

bool isValid(std::string_view text);

// One entry a character. A broken sequence still counts as one, so that nothing is lost.
std::vector<std::string> characters(std::string_view text);

// The longest run of whole characters from the start that fits `maximumBytes`.
std::string_view prefix(std::string_view text, std::size_t maximumBytes);

std::string_view withoutLastCharacter(std::string_view text);

} // namespace kelbrin::utf8
