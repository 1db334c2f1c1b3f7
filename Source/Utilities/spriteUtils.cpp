/*
 * Makes images, sprites and collision outlines from the generated sheet data. Requests for a
 * generated sheet go through dataOf, which reads the sheet's JSON and image on the first call and
 * answers from sheets_ afterwards; sequenceOf does the same for each animation and keeps it inside
 * the sheet's own entry. Numbers from the JSON are checked against their ranges while they are
 * read, so the later lookups can use them as indices. Tile sheets take a shorter way, straight to
 * the display.
 */
#include "Utilities/spriteUtils.h"

#include "Persistence/storedValues.h"
#include "Platform/Base/fatalError.h"
#include "Platform/Display/display.h"
#include "Platform/Files/assets.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace kelbrin::vorthane {
namespace {

// Folder and descriptor are separate fields because they can differ: Sheet::TheFleet has its
// descriptor at fleet/theFleet.json. The image name is appended to the image path given to
// SpriteUtils.
struct SheetFiles {
    Sheet sheet;
    std::string_view folder;
    std::string_view descriptor;
    std::string_view image;
};

// clang-format off
constexpr SheetFiles SHEET_FILES[] = {
    {Sheet::BigExplosions,         "bigExplosions",         "bigExplosions",        "bigExplosions_UntitledSheet.png"},
    {Sheet::Enemies,               "enemies",               "enemies",              "enemies_UntitledSheet.png"},
    {Sheet::TheFleet,              "fleet",                 "theFleet",             "theFleet_UntitledSheet.png"},
    {Sheet::PlanetAnimations,      "planetAnimations",      "planetAnimations",     "planetAnimations_UntitledSheet.png"},
    {Sheet::Planets1,              "planets1",              "planets1",             "planets1_UntitledSheet.png"},
    {Sheet::Planets2,              "planets2",              "planets2",             "planets2_UntitledSheet.png"},
    {Sheet::SatelliteBoss,         "satelliteBoss",         "satelliteBoss",        "satelliteBoss_UntitledSheet.png"},
    {Sheet::SmallExplosions,       "smallExplosions",       "smallExplosions",      "smallExplosions_UntitledSheet.png"},
    {Sheet::SpinningAndTwinBosses, "spinningAndTwinBosses", "Spinning+twin_Bosses", "Spinning+twin_Bosses_Spinning+twin_Bosses.png"},
    {Sheet::Transitions,           "transitions",           "transitions",          "transitions_UntitledSheet.png"},
};
// clang-format on

const SheetFiles& filesOf(Sheet sheet) {
    // The result of the search is dereferenced without a test for the end, so each value of Sheet
    // must have a row in SHEET_FILES.
    return *std::ranges::find(SHEET_FILES, sheet, &SheetFiles::sheet);
}

// Serves descriptors and sequences alike, as both lie in the sheet's folder: TheFleet with
// "shieldTurbo" gives Assets/Images/GeneratedCode/fleet/shieldTurbo.json.
std::string dataPath(Sheet sheet, std::string_view name) {
    return fmt::format("Assets/Images/GeneratedCode/{}/{}.json", filesOf(sheet).folder, name);
}

// What the game can play, far outside what the art tools write: the longest of their sequences takes 1200 ms, and
// none plays more than once or for ever.
constexpr Millis LONGEST_SEQUENCE_TIME = 60s;
constexpr int LARGEST_LOOP_COUNT = 1000;

// Returns the error instead of throwing it, so that the `throw` stands in the caller and its flow
// visibly ends there.
FatalError damaged(const std::string& path) {
    return FatalError(fmt::format("The sprite data in {} is damaged.", path));
}

// A number of the file at `path`, which must lie from `lowest` to `highest`. Ints are read through these as well, since
// a cast from a double out of their range is undefined.
double numberIn(const nlohmann::json& value, double lowest, double highest, const std::string& path) {
    const auto number = storedValues::number(value, lowest, highest);
    if (!number) {
        throw damaged(path);
    }
    return *number;
}

int wholeNumberIn(const nlohmann::json& value, int lowest, int highest, const std::string& path) {
    const auto number = storedValues::wholeNumber(value, lowest, highest);
    if (!number) {
        throw damaged(path);
    }
    return *number;
}

Rect readFrame(const nlohmann::json& frame, const std::string& path) {
    // A missing field makes `at` throw a JSON exception, which dataOf reports as damage. Positions
    // may be 0, but width and height start at 1, so no frame is empty.
    const auto side = [&](const char* name, double smallest) {
        return numberIn(frame.at(name), smallest, LARGEST_IMAGE_SIDE, path);
    };
    return {side("x", 0), side("y", 0), side("width", 1), side("height", 1)};
}

// Centred on the frame, and inside it.
Polygon readPolygon(const nlohmann::json& numbers, const Rect& frame, const std::string& path) {
    Polygon polygon;
    // The numbers are a flat list of x, y, x, y. An odd count makes `at(i + 1)` throw, so half a
    // point is never accepted. In a frame of 40 by 20, x must lie from -20 to 20 and y from -10 to
    // 10.
    for (std::size_t i = 0; i < numbers.size(); i += 2) {
        polygon.push_back({numberIn(numbers.at(i), -frame.width / 2, frame.width / 2, path),
                           numberIn(numbers.at(i + 1), -frame.height / 2, frame.height / 2, path)});
    }
    return polygon;
}

} // namespace

SpriteSpecification createSpriteSpecification(Sheet sheet, std::string_view spriteName) {
    // The name is copied, so the specification may outlive the text behind the view.
    return {sheet, std::string(spriteName)};
}

AnimatedSpriteSpecification createAnimatedSpriteSpecification(Sheet sheet,
                                                              std::initializer_list<std::string_view> animationNames) {
    return {sheet, std::vector<std::string>(animationNames.begin(), animationNames.end())};
}

// Assets and display are kept by reference and must outlive this object.
SpriteUtils::SpriteUtils(const Assets& assets, Display& display, std::string imagePath)
    : assets_(assets), display_(display), imagePath_(std::move(imagePath)) {}

Handle<Image> SpriteUtils::createSpriteObject(Group& parent, const SpriteSpecification& specification) {
    return parent.addImage(*dataOf(specification.sheet).imageSheet, frameOf(specification));
}

Handle<Sprite> SpriteUtils::createAnimatedSpriteObject(Group& parent,
                                                       const AnimatedSpriteSpecification& specification) {
    // The order of the names is kept, since the first sequence decides where the sprite stands at
    // the start and which outline it gets.
    std::vector<SharedSequence> sequences;
    sequences.reserve(specification.animationNames.size());
    for (const std::string& name : specification.animationNames) {
        sequences.push_back(sequenceOf(specification.sheet, name));
    }
    return parent.addSprite(prepareImageSheet(specification.sheet), std::move(sequences));
}

const std::vector<Polygon>& SpriteUtils::physicsShapesToUse(const SpriteSpecification& specification) {
    // Frame numbers start at 1 and `shapes` at 0, so frame 3 takes shapes[2]. The reference points
    // into sheets_ and lasts as long as this object, because loading another sheet does not move
    // the entries of a std::map.
    return dataOf(specification.sheet).shapes[frameOf(specification) - 1];
}

const std::vector<Polygon>& SpriteUtils::physicsShapesToUse(const AnimatedSpriteSpecification& specification) {
    // At least one animation name is needed: `at(0)` throws std::out_of_range for an empty list.
    // `front()` needs no test, as sequenceOf refuses a sequence without frames.
    const Sequence& first = *sequenceOf(specification.sheet, specification.animationNames.at(0));
    return dataOf(specification.sheet).shapes[first.frames.front() - 1];
}

// Looks for the name alone, whereas frameOf also asks the image sheet for the frame. It loads the
// sheet if need be, and so can throw.
bool SpriteUtils::hasFrame(const SpriteSpecification& specification) {
    return dataOf(specification.sheet).frameNamesToIndicesMapping.contains(specification.spriteName);
}

SharedImageSheet SpriteUtils::prepareImageSheet(Sheet sheet) {
    return dataOf(sheet).imageSheet;
}

SharedImageSheet SpriteUtils::prepareTileSheet(const std::string& imageName, const FrameGrid& grid) {
    return display_.loadImageSheet(imagePath_ + imageName, grid);
}

SpriteUtils::SheetData& SpriteUtils::dataOf(Sheet sheet) {
    if (const auto known = sheets_.find(sheet); known != sheets_.end()) {
        return known->second;
    }
    const std::string path = dataPath(sheet, filesOf(sheet).descriptor);
    // Everything is gathered in locals and stored at the very end, so a failure leaves no
    // half-read sheet in sheets_ and the next call starts afresh.
    SheetData data;
    std::vector<Rect> frames;
    try {
        const nlohmann::json descriptor = assets_.readJson(path);
        for (const auto& record : descriptor.at("options").at("frames")) {
            const Rect frame = readFrame(record, path);
            // A frame without polygons still gets its empty entry, which keeps `shapes` in step
            // with `frames`.
            auto& shapes = data.shapes.emplace_back();
            // `frames.size()` is the index of the current frame, because the frame is appended
            // only after its shapes are read: for the third frame it is 2.
            for (const auto& polygon : descriptor.at("shapes").at(frames.size())) {
                shapes.push_back(readPolygon(polygon, frame, path));
            }
            frames.push_back(frame);
        }
        // Taken now, since `frames` is moved away when the image is loaded. With 12 frames, the
        // names may map to 1 through 12.
        const int frameCount = static_cast<int>(frames.size());
        for (const auto& [name, index] : descriptor.at("frameNamesToIndicesMapping").items()) {
            data.frameNamesToIndicesMapping[name] = wholeNumberIn(index, 1, frameCount, path);
        }
    } catch (const nlohmann::json::exception&) {
        throw damaged(path);
    }
    data.imageSheet = display_.loadImageSheet(imagePath_ + std::string(filesOf(sheet).image), std::move(frames));
    return sheets_[sheet] = std::move(data);
}

int SpriteUtils::frameOf(const SpriteSpecification& specification) {
    const SheetData& data = dataOf(specification.sheet);
    const auto frame = data.frameNamesToIndicesMapping.find(specification.spriteName);
    // The end test must come first, because the second test dereferences `frame`.
    if (frame == data.frameNamesToIndicesMapping.end() || !data.imageSheet->hasFrame(frame->second)) {
        throw FatalError(fmt::format("The sprite sheet {} has no frame \"{}\".",
                                     filesOf(specification.sheet).descriptor, specification.spriteName));
    }
    return frame->second;
}

const SharedSequence& SpriteUtils::sequenceOf(Sheet sheet, const std::string& name) {
    SheetData& data = dataOf(sheet);
    if (const auto known = data.sequences.find(name); known != data.sequences.end()) {
        return known->second;
    }
    const std::string path = dataPath(sheet, name);
    Sequence sequence{name};
    try {
        // The file holds the sequence under its own name. `record` is a copy, as a reference into
        // the temporary that readJson returns would dangle.
        const nlohmann::json record = assets_.readJson(path).at(name);
        const int frameCount = static_cast<int>(data.imageSheet->frames.size());
        for (const auto& frame : record.at("frames")) {
            sequence.frames.push_back(wholeNumberIn(frame, 1, frameCount, path));
        }
        // The lower limit grows with the number of frames, so that no frame is shown for less than
        // SHORTEST_FRAME_TIME.
        const double shortestTime = static_cast<double>(sequence.frames.size()) * SHORTEST_FRAME_TIME.count();
        sequence.time = Millis{numberIn(record.at("time"), shortestTime, LONGEST_SEQUENCE_TIME.count(), path)};
        sequence.loopCount = wholeNumberIn(record.at("loopCount"), 0, LARGEST_LOOP_COUNT, path);
    } catch (const nlohmann::json::exception&) {
        throw damaged(path);
    }
    // An empty list passes the checks above, with a lower time limit of 0, so it has to be refused
    // here.
    if (sequence.frames.empty()) {
        throw damaged(path);
    }
    // Stored only once it is complete. Sprites that play the same animation share this one
    // sequence.
    return data.sequences[name] = std::make_shared<const Sequence>(std::move(sequence));
}

} // namespace kelbrin::vorthane
