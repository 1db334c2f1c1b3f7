/*
 * Lays out a map as JSON that is easy to read and compare: a line for each tileset and for each
 * row of a layer's cells, with the other fields of the map and its layers on lines of their own.
 * Text is built from the inside out, and every block is told its depth, because the block around
 * it indents only the first line of what it is given.
 */
#include "MistSubstitution/mapText.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <span>
#include <vector>

namespace mist {
namespace {

using Json = nlohmann::ordered_json;
using Lines = std::vector<std::string>;

constexpr int INDENT = 2;

// The lines between two brackets, of which the opening one stands `depth` levels in.
std::string block(char open, const Lines& lines, char close, int depth) {
    const std::string outer(depth * INDENT, ' ');
    const std::string inner = outer + std::string(INDENT, ' ');
    // At depth 1, the lines stand 4 spaces in and the closing bracket 2. The opening bracket gets
    // no indent, as it follows a key or an indent already written.
    return fmt::format("{}\n{}{}\n{}{}", open, inner, fmt::join(lines, ",\n" + inner), outer, close);
}

std::string field(const std::string& key, const std::string& text) {
    // Dumping the key as JSON adds its quotes and escapes.
    return Json(key).dump() + ": " + text;
}

std::string tilesetText(const Json& tileset) {
    Lines fields;
    for (const auto& [key, value] : tileset.items()) {
        fields.push_back(field(key, value.dump()));
    }
    return fmt::format("{{{}}}", fmt::join(fields, ", "));
}

Lines cellRows(const Json& layer) {
    const std::vector<int> cells = layer.at("data");
    const std::size_t width = layer.at("width");
    Lines rows;
    for (std::size_t start = 0; start + width <= cells.size(); start += width) {
        // Padding to two characters lines up the columns for numbers below 100: 7 becomes " 7".
        rows.push_back(fmt::format("{:2}", fmt::join(std::span(cells).subspan(start, width), ", ")));
    }
    return rows;
}

std::string layerText(const Json& layer) {
    Lines fields;
    for (const auto& [key, value] : layer.items()) {
        // The map's fields stand at level 1, list entries at 2 and a layer's fields at 3, where
        // this bracket opens.
        fields.push_back(field(key, key == "data" ? block('[', cellRows(layer), ']', 3) : value.dump()));
    }
    return block('{', fields, '}', 2);
}

std::string listText(const Json& list, std::string (*entryText)(const Json&)) {
    Lines entries;
    for (const Json& entry : list) {
        entries.push_back(entryText(entry));
    }
    return block('[', entries, ']', 1);
}

} // namespace

std::string mapText(const Json& map) {
    Lines fields;
    // An ordered_json keeps its insertion order, so fields come out in the order they were parsed
    // or added.
    for (const auto& [key, value] : map.items()) {
        if (key == "tilesets") {
            fields.push_back(field(key, listText(value, tilesetText)));
        } else if (key == "layers") {
            fields.push_back(field(key, listText(value, layerText)));
        } else {
            fields.push_back(field(key, value.dump()));
        }
    }
    return block('{', fields, '}', 0) + "\n";
}

} // namespace mist
