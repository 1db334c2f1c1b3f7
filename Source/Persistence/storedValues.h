// Stored data is outside input. These take a value from it only if the game can use it.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

namespace kelbrin::vorthane::storedValues {

// Null unless `object` is an object that has the key.
nlohmann::json field(const nlohmann::json& object, const std::string& key);

std::optional<double> number(const nlohmann::json& value, double lowest, double highest);
std::optional<int> wholeNumber(const nlohmann::json& value, int lowest, int highest);
std::optional<std::string> text(const nlohmann::json& value);
// Three characters, each printable ASCII, "±" or "§".
std::optional<std::string> initials(const nlohmann::json& value);

} // namespace kelbrin::vorthane::storedValues
