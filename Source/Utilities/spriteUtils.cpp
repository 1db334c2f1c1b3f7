#include "Utilities/spriteUtils.h"

#include "Platform/Base/fatalError.h"
#include "Platform/Display/display.h"
#include "Platform/Files/assets.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace kelbrin::vorthane {
namespace {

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
    return *std::ranges::find(SHEET_FILES, sheet, &SheetFiles::sheet);
}

std::string dataPath(Sheet sheet, std::string_view name) {
    return fmt::format("Assets/Images/GeneratedCode/{}/{}.json", filesOf(sheet).folder, name);
}

FatalError damaged(const std::string& path) {
    return FatalError(fmt::format("The sprite data in {} is damaged.", path));
}

Polygon readPolygon(const nlohmann::json& numbers) {
    Polygon polygon;
    for (std::size_t i = 0; i < numbers.size(); i += 2) {
        polygon.push_back({numbers.at(i), numbers.at(i + 1)});
    }
    return polygon;
}

} // namespace

SpriteSpecification createSpriteSpecification(Sheet sheet, std::string_view spriteName) {
    return {sheet, std::string(spriteName)};
}

AnimatedSpriteSpecification createAnimatedSpriteSpecification(Sheet sheet,
                                                              std::initializer_list<std::string_view> animationNames) {
    return {sheet, std::vector<std::string>(animationNames.begin(), animationNames.end())};
}

SpriteUtils::SpriteUtils(const Assets& assets, Display& display, std::string imagePath)
    : assets_(assets), display_(display), imagePath_(std::move(imagePath)) {}

Handle<Image> SpriteUtils::createSpriteObject(Group& parent, const SpriteSpecification& specification) {
    return parent.addImage(*dataOf(specification.sheet).imageSheet, frameOf(specification));
}

Handle<Sprite> SpriteUtils::createAnimatedSpriteObject(Group& parent,
                                                       const AnimatedSpriteSpecification& specification) {
    std::vector<SharedSequence> sequences;
    sequences.reserve(specification.animationNames.size());
    for (const std::string& name : specification.animationNames) {
        sequences.push_back(sequenceOf(specification.sheet, name));
    }
    return parent.addSprite(prepareImageSheet(specification.sheet), std::move(sequences));
}

const std::vector<Polygon>& SpriteUtils::physicsShapesToUse(const SpriteSpecification& specification) {
    return dataOf(specification.sheet).shapes[frameOf(specification) - 1];
}

const std::vector<Polygon>& SpriteUtils::physicsShapesToUse(const AnimatedSpriteSpecification& specification) {
    const Sequence& first = *sequenceOf(specification.sheet, specification.animationNames.at(0));
    return dataOf(specification.sheet).shapes[first.frames.front() - 1];
}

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
    SheetData data;
    std::vector<Rect> frames;
    try {
        const nlohmann::json descriptor = assets_.readJson(path);
        descriptor.at("frameNamesToIndicesMapping").get_to(data.frameNamesToIndicesMapping);
        for (const auto& frame : descriptor.at("options").at("frames")) {
            const auto& polygons = descriptor.at("shapes").at(frames.size());
            std::ranges::transform(polygons, std::back_inserter(data.shapes.emplace_back()), readPolygon);
            frames.push_back({frame.at("x"), frame.at("y"), frame.at("width"), frame.at("height")});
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
    Sequence sequence;
    try {
        const nlohmann::json record = assets_.readJson(path).at(name);
        sequence = {name, record.at("frames").get<std::vector<int>>(), Millis{record.at("time").get<double>()},
                    record.at("loopCount")};
    } catch (const nlohmann::json::exception&) {
        throw damaged(path);
    }
    const auto isOnSheet = [&data](int frame) { return data.imageSheet->hasFrame(frame); };
    if (sequence.frames.empty() || !std::ranges::all_of(sequence.frames, isOnSheet) || sequence.time <= 0ms) {
        throw damaged(path);
    }
    return data.sequences[name] = std::make_shared<const Sequence>(std::move(sequence));
}

} // namespace kelbrin::vorthane
