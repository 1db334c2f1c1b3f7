/*
 * Reads tints into colours whose channels run from 0 to 255, and multiplies colours as fractions
 * of 255. isTint and the conversion share readChannel, but the first demands three readable
 * channels while the second fills in what is unreadable.
 */
#include "Utilities/graphicsUtils.h"

#include <charconv>
#include <optional>
#include <string>

namespace kelbrin::vorthane::graphicsUtils {
namespace {

constexpr double FULL = 255;
constexpr std::size_t DIGITS_PER_CHANNEL = 2;

std::string digitsOf(std::string_view tint) {
    std::string digits(tint);
    std::erase(digits, '#');
    return digits;
}

// Channel 1 of "ff8000" is the pair "80", so 128. The size check keeps the pointers below inside
// the text.
std::optional<double> readChannel(std::string_view digits, std::size_t channel) {
    if (digits.size() < (channel + 1) * DIGITS_PER_CHANNEL) {
        return std::nullopt;
    }
    const char* first = digits.data() + channel * DIGITS_PER_CHANNEL;
    const char* last = first + DIGITS_PER_CHANNEL;
    unsigned value = 0;
    // Parsing stops at the first character that is no hexadecimal digit, so both were read only if
    // it got to the end: "1g" fails.
    return std::from_chars(first, last, value, 16).ptr == last ? std::optional<double>(value) : std::nullopt;
}

} // namespace

bool isTint(std::string_view text) {
    const std::string digits = digitsOf(text);
    return digits.size() == 3 * DIGITS_PER_CHANNEL && readChannel(digits, 0) && readChannel(digits, 1) &&
           readChannel(digits, 2);
}

// Accepts what isTint refuses: "ff80" becomes 255, 128, 255.
Color convertHexColorToRgbColor(std::string_view tint) {
    const std::string digits = digitsOf(tint);
    const auto channel = [&](std::size_t index) { return readChannel(digits, index).value_or(FULL); };
    return {channel(0), channel(1), channel(2)};
}

// Dividing by 255 keeps the product in the same range: 255 leaves the other channel as it is, and
// 0 makes it 0. Nothing is rounded to whole numbers.
Color multiplyTwoRgbColors(Color a, Color b) {
    return {a.r * b.r / FULL, a.g * b.g / FULL, a.b * b.b / FULL};
}

Color multiplyThreeRgbColors(Color a, Color b, Color c) {
    return multiplyTwoRgbColors(multiplyTwoRgbColors(a, b), c);
}

Color mutiplyTwoHexColorsAndConvertToRgb(std::string_view tintA, std::string_view tintB) {
    return multiplyTwoRgbColors(convertHexColorToRgbColor(tintA), convertHexColorToRgbColor(tintB));
}

Color mutiplyThreeHexColorsAndConvertToRgb(std::string_view tintA, std::string_view tintB, std::string_view tintC) {
    return multiplyTwoRgbColors(mutiplyTwoHexColorsAndConvertToRgb(tintA, tintB), convertHexColorToRgbColor(tintC));
}

} // namespace kelbrin::vorthane::graphicsUtils
