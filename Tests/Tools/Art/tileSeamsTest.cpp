// Lays the generated tiles as the real maps do and looks for seams.
#include "Maps/unseenMistSeams.h"
#include "Support/mapFile.h"
#include "Tools/Art/generatedImage.h"

#include <gtest/gtest.h>

#include <set>

namespace art {
namespace {

using maps::MapFile;

constexpr int TILE = 64;
constexpr int MARGIN = 2;
constexpr int PITCH = TILE + 2 * MARGIN;

class TileImage {
public:
    TileImage(const std::string& name, int scale) : image_(name, scale), scale_(scale) {}

    int side() const { return TILE * scale_; }

    // As bright as the pixel shows against black, 0 to 255. Frame 0 is an empty cell.
    double brightness(int frame, int x, int y) const {
        if (frame == 0)
            return 0;
        const int columns = image_.width() / (PITCH * scale_);
        const int left = (MARGIN + (frame - 1) % columns * PITCH) * scale_;
        const int top = (MARGIN + (frame - 1) / columns * PITCH) * scale_;
        const auto [red, green, blue, alpha] = image_.at(left + x, top + y);
        return (red + green + blue) / 3.0 * alpha / 255;
    }

    // The mean step in brightness from one frame to the frame on its right, or below it.
    double step(int first, int second, bool sideBySide) const {
        const int last = side() - 1;
        double sum = 0;
        for (int along = 0; along < side(); ++along) {
            sum += std::abs(sideBySide ? brightness(first, last, along) - brightness(second, 0, along)
                                       : brightness(first, along, last) - brightness(second, along, 0));
        }
        return sum / side();
    }

private:
    GeneratedImage image_;
    int scale_;
};

using Join = std::tuple<int, int, bool>;

std::set<Join> joinsOf(const std::string& name) {
    const MapFile map(name);
    const bool isMist = name.starts_with("SpaceMist/");
    std::set<Join> joins;
    for (int row = 1; row <= map.height(); ++row) {
        for (int column = 1; column <= map.width(); ++column) {
            if (column < map.width())
                joins.emplace(map.cell(row, column), map.cell(row, column + 1), true);
            // The maps loop: the first row follows the last. A seam at the lower left cannot be told apart here from
            // one along the whole edge; the mist maps' own test holds the lower right corner.
            const int above = row % map.height() + 1;
            if (!isMist || !maps::mayShowASeamBelow(column, map.cell(row, column)))
                joins.emplace(map.cell(above, column), map.cell(row, column), false);
        }
    }
    return joins;
}

TEST(TileSeams, NoMapSetsTwoTilesTogetherThatDoNotMatch) {
    // Neighbouring pixels within a tile differ by about this much.
    constexpr double UNSEEN_STEP = 4;
    std::vector<std::pair<std::string, std::string>> sheetsOfMaps = {{"FirePlanet/firePlanet", "fireTest"},
                                                                     {"IcePlanet/icePlanet", "iceTest"},
                                                                     {"WaterPlanet/waterPlanet", "waterTest"}};
    for (const std::string& name : maps::mapNames("SpaceMist")) {
        if (name.ends_with("Substituted"))
            sheetsOfMaps.emplace_back(name, "spaceMist");
    }
    ASSERT_EQ(sheetsOfMaps.size(), 12U);

    for (const auto& [name, sheet] : sheetsOfMaps) {
        const TileImage image(sheet, 2);
        for (const auto& [first, second, sideBySide] : joinsOf(name)) {
            EXPECT_LT(image.step(first, second, sideBySide), UNSEEN_STEP)
                << name << ": " << first << (sideBySide ? " left of " : " above ") << second;
        }
    }
}

TEST(TileSeams, MarginsCarryTheEdgesOnSoThatFilteringShowsNoLine) {
    constexpr int INTERIOR_FRAME = 8;
    for (const char* sheet : {"spaceMist", "fireTest", "iceTest", "waterTest"}) {
        for (const int scale : {1, 2}) {
            const TileImage image(sheet, scale);
            const auto at = [&](int x, int y) { return image.brightness(INTERIOR_FRAME, x, y); };
            const int end = image.side();
            double step = 0;
            for (int along = 0; along < end; ++along) {
                step += std::abs(at(-1, along) - at(0, along)) + std::abs(at(end, along) - at(end - 1, along)) +
                        std::abs(at(along, -1) - at(along, 0)) + std::abs(at(along, end) - at(along, end - 1));
            }
            EXPECT_GT(at(0, 0), 10) << sheet;
            EXPECT_LT(step / (4 * end), 2) << sheet << " at scale " << scale;
        }
    }
}

} // namespace
} // namespace art
