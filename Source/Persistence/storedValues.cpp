/*
 * Takes loosely typed JSON values apart and gives nothing where the type or range is wrong, so
 * that callers handle one kind of failure. The stricter readers build on the plainer ones and
 * inherit their checks.
 */
#include "Persistence/storedValues.h"

#include "Platform/Base/utf8.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace kelbrin::vorthane::storedValues {

nlohmann::json field(const nlohmann::json& object, const std::string& key) {
    // `contains` is false for anything but an object, so `at` cannot throw here. A missing key and
    // a stored null look the same to the caller.
    return object.contains(key) ? object.at(key) : nullptr;
}

std::optional<double> number(const nlohmann::json& value, double lowest, double highest) {
    if (!value.is_number()) {
        return std::nullopt;
    }
    const auto found = value.get<double>();
    // Both comparisons are false for NaN, which is therefore refused.
    return lowest <= found && found <= highest ? std::optional(found) : std::nullopt;
}

std::optional<int> wholeNumber(const nlohmann::json& value, int lowest, int highest) {
    const auto found = number(value, lowest, highest);
    // The range has been checked before the cast, so it cannot overflow: 3.0 gives 3, and 3.5
    // gives nothing.
    return found && *found == std::floor(*found) ? std::optional(static_cast<int>(*found)) : std::nullopt;
}

std::optional<std::string> text(const nlohmann::json& value) {
    return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

std::optional<std::string> initials(const nlohmann::json& value) {
    // Those of the character wheel's alphabet that are not ASCII take two bytes each.
    const auto isShowable = [](const std::string& character) {
        return (character.size() == 1 && ' ' <= character[0] && character[0] <= '~') || character == "±" ||
               character == "§";
    };
    const auto found = text(value);
    // A value that is no text becomes an empty one here, which has no characters and so fails the
    // count of three.
    const auto characters = utf8::characters(found.value_or(""));
    return characters.size() == 3 && std::ranges::all_of(characters, isShowable) ? found : std::nullopt;
}

} // namespace kelbrin::vorthane::storedValues
