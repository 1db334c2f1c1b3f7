/*
 * Turns a packed sheet into JSON: a descriptor of its frames, then a file for each sequence with
 * frame names replaced by indices. Rectangles and shapes are appended in step, so the same
 * position in both describes the same frame. Every frame must have its place by now.
 */
#include "Toolkit/sheetData.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

namespace art {
namespace {

using nlohmann::json;

json shapesOf(const Frame& frame) {
    // Outlines are measured from the frame's centre: a 100 by 60 frame without one gets corners at
    // 50 and 30 to either side.
    const double x = frame.width / 2.0;
    const double y = frame.height / 2.0;
    const std::vector<Points> ownBox = {{{-x, -y}, {x, -y}, {x, y}, {-x, y}}};
    json shapes = json::array();
    for (const Points& polygon : frame.outline.empty() ? ownBox : frame.outline) {
        // Starts as null and becomes an array at the first push; each polygon is a flat list of x,
        // y, x, y.
        json& numbers = shapes.emplace_back();
        for (const Vec corner : polygon) {
            numbers.push_back(corner.x);
            numbers.push_back(corner.y);
        }
    }
    return shapes;
}

} // namespace

void writeSheetData(const Sheet& sheet, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::set<std::string> written;
    const auto write = [&](const std::string& name, const json& data) {
        // Catches a sequence named like the sheet or like another sequence, whose file would
        // replace the earlier one.
        if (!written.insert(name).second)
            throw std::runtime_error(sheet.name + " has two data files named " + name);
        // endl flushes, so a failure to write shows in the stream before it is tested.
        if (!(std::ofstream(folder / (name + ".json")) << data << std::endl))
            throw std::runtime_error("cannot write " + name + " in " + folder.string());
    };

    json indices, rectangles, shapes;
    for (const Frame& frame : sheet.frames) {
        if (indices.contains(frame.name))
            throw std::runtime_error(sheet.name + " has two frames named " + frame.name);
        rectangles.push_back(
            {{"x", frame.place->x}, {"y", frame.place->y}, {"width", frame.width}, {"height", frame.height}});
        shapes.push_back(shapesOf(frame));
        // Taken after the push, so indices count from 1.
        indices[frame.name] = rectangles.size();
    }
    const json options = {
        {"sheetContentWidth", sheet.width}, {"sheetContentHeight", sheet.height}, {"frames", rectangles}};
    write(sheet.name, {{"frameNamesToIndicesMapping", indices}, {"options", options}, {"shapes", shapes}});

    for (const Sequence& sequence : sheet.sequences) {
        json frames = json::array();
        // `at` throws if a sequence names a frame the sheet lacks.
        for (const std::string& name : sequence.frames)
            frames.push_back(indices.at(name));
        const json record = {{"name", sequence.name},
                             {"frames", frames},
                             {"time", sequence.time},
                             {"loopCount", static_cast<int>(sequence.play)}};
        write(sequence.name, {{sequence.name, record}});
    }
}

} // namespace art
