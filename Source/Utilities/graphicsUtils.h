// Tints: six hexadecimal digits with or without a "#". They combine channel by channel, so white changes nothing.
#pragma once

#include "Platform/Base/color.h"

#include <string_view>

namespace kelbrin::vorthane::graphicsUtils {

bool isTint(std::string_view text);

// A channel that cannot be read is left at full strength, so it tints nothing.
Color convertHexColorToRgbColor(std::string_view tint);

Color multiplyTwoRgbColors(Color a, Color b);
Color multiplyThreeRgbColors(Color a, Color b, Color c);
Color mutiplyTwoHexColorsAndConvertToRgb(std::string_view tintA, std::string_view tintB);
Color mutiplyThreeHexColorsAndConvertToRgb(std::string_view tintA, std::string_view tintB, std::string_view tintC);

} // namespace kelbrin::vorthane::graphicsUtils
