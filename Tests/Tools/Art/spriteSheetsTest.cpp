// Holds the ten sheet images to the rectangles that their descriptors give.
#include "Tools/Art/generatedImage.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace art {
namespace {

// The right and bottom edges lie outside: x 10 with width 5 covers columns 10 to 14.
struct Rectangle {
    int x, y, width, height;

    Rectangle grown(int by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
};

// Without area if they do not meet.
Rectangle overlap(const Rectangle& a, const Rectangle& b) {
    const int x = std::max(a.x, b.x);
    const int y = std::max(a.y, b.y);
    // The width may come out negative: columns 0 to 9 against 20 to 24 give x 20 and width 10 - 20
    // = -10. The loops of paintIn then do not run, so callers need no test for it.
    return {x, y, std::min(a.x + a.width, b.x + b.width) - x, std::min(a.y + a.height, b.y + b.height) - y};
}

struct DrawnSheet {
    GeneratedImage image;
    // In pixels of this image, with the scale already applied.
    std::map<std::string, Rectangle> frames;

    // Counts the pixels that are not wholly clear. The area may reach past the image, where at()
    // gives clear pixels.
    int paintIn(const Rectangle& area) const {
        int count = 0;
        for (int y = area.y; y < area.y + area.height; ++y) {
            for (int x = area.x; x < area.x + area.width; ++x)
                count += image.at(x, y).alpha > 0;
        }
        return count;
    }
};

DrawnSheet readSheet(const std::string& folder, const std::string& name, int scale) {
    const auto data = nlohmann::json::parse(
        std::ifstream(VORTHANE_BUILD_DIR "/Assets/Images/GeneratedCode/" + folder + "/" + name + ".json"));
    const auto scaled = [&](const nlohmann::json& units) { return scale * units.get<int>(); };
    const auto& options = data.at("options");

    // For example, fleet gives "theFleet_UntitledSheet", whereas the spinning and twin bosses'
    // image repeats its own name after the underscore.
    DrawnSheet sheet{{name + "_" + (folder == "spinningAndTwinBosses" ? name : "UntitledSheet"), scale}, {}};
    EXPECT_EQ(sheet.image.width(), scaled(options.at("sheetContentWidth"))) << name;
    EXPECT_EQ(sheet.image.height(), scaled(options.at("sheetContentHeight"))) << name;
    for (const auto& [frame, number] : data.at("frameNamesToIndicesMapping").items()) {
        // The mapping counts frames from 1 and the JSON array from 0. An index outside the array
        // makes at() throw, which fails the test.
        const auto& box = options.at("frames").at(number.get<std::size_t>() - 1);
        sheet.frames[frame] = {scaled(box.at("x")), scaled(box.at("y")), scaled(box.at("width")),
                               scaled(box.at("height"))};
    }
    return sheet;
}

std::vector<DrawnSheet> allSheets(int scale) {
    // In these two the folder and the sheet have different names; the eight below use one name for
    // both.
    std::vector sheets = {readSheet("fleet", "theFleet", scale),
                          readSheet("spinningAndTwinBosses", "Spinning+twin_Bosses", scale)};
    for (const char* name : {"bigExplosions", "enemies", "planetAnimations", "planets1", "planets2", "satelliteBoss",
                             "smallExplosions", "transitions"})
        sheets.push_back(readSheet(name, name, scale));
    return sheets;
}

// Filtering reads one pixel beyond a frame's rectangle, and a few of the big explosions' rectangles overlap.
TEST(SpriteSheets, EveryFrameIsPaintedAndNoneBleedsIntoAnother) {
    for (const int scale : {1, 2}) {
        for (const DrawnSheet& sheet : allSheets(scale)) {
            for (const auto& [name, frame] : sheet.frames) {
                SCOPED_TRACE(testing::Message() << name << " at scale " << scale);
                EXPECT_GT(sheet.paintIn(frame), 0);
                // Growing one side is enough, because the loops visit each pair of frames both
                // ways round. Rectangles may overlap, as only paint in the shared area counts as
                // bleeding.
                const Rectangle sampled = frame.grown(1);
                for (const auto& [otherName, other] : sheet.frames) {
                    if (otherName != name) {
                        EXPECT_EQ(sheet.paintIn(overlap(sampled, other)), 0) << "from " << otherName;
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace art
