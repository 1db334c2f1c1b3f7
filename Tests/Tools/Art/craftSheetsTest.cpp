// The sizes and outlines that the rules of play depend on. Outlines are traced from the paint, so a redrawn craft
// can break them unnoticed.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace {

constexpr double LANE_WIDTH = 64;

using Polygon = std::vector<double>;

// The size is that of the picture, while the edges come from the outlines. Outline points are x
// and y in turn, measured from the centre, with y growing downwards, so top() is the smallest y.
struct Frame {
    int width = 0;
    int height = 0;
    std::vector<Polygon> polygons;

    double left() const { return -reach(-1, 0); }
    double right() const { return reach(1, 0); }
    double top() const { return -reach(0, -1); }
    double bottom() const { return reach(0, 1); }

    // The furthest any corner lies in the direction (x, y). With corners at x = -20 and x = 30,
    // reach(-1, 0) is 20, so left() turns the sign back and gives -20. Without polygons the result
    // is minus infinity, which makes left() greater than right().
    double reach(int x, int y) const {
        double furthest = -std::numeric_limits<double>::infinity();
        for (const Polygon& polygon : polygons) {
            for (std::size_t i = 0; i < polygon.size(); i += 2)
                furthest = std::max(furthest, polygon[i] * x + polygon[i + 1] * y);
        }
        return furthest;
    }
};

std::map<std::string, Frame> framesOf(const std::string& sheet) {
    const auto data =
        nlohmann::json::parse(std::ifstream(VORTHANE_BUILD_DIR "/Assets/Images/GeneratedCode/" + sheet + ".json"));
    std::map<std::string, Frame> frames;
    for (const auto& [name, number] : data.at("frameNamesToIndicesMapping").items()) {
        // The sheet numbers its frames from 1, while the lists of frames and shapes, which run in
        // parallel, start at 0.
        const std::size_t index = number.get<std::size_t>() - 1;
        const auto& rectangle = data.at("options").at("frames").at(index);
        frames[name] = {rectangle.at("width"), rectangle.at("height"), data.at("shapes").at(index)};
    }
    return frames;
}

// Takes the cross product of each edge and the next, and asks that all corners turn the same way,
// whichever way the outline runs. The index wraps round, so the last corners meet the first. A
// corner on a straight line gives 0, counts for neither side and fails the test.
bool isConvex(const Polygon& polygon) {
    const auto at = [&](std::size_t i) { return polygon[i % polygon.size()]; };
    std::size_t rightTurns = 0;
    std::size_t leftTurns = 0;
    for (std::size_t i = 0; i < polygon.size(); i += 2) {
        const double turn =
            (at(i + 2) - at(i)) * (at(i + 5) - at(i + 3)) - (at(i + 3) - at(i + 1)) * (at(i + 4) - at(i + 2));
        rightTurns += turn > 0;
        leftTurns += turn < 0;
    }
    return std::max(rightTurns, leftTurns) == polygon.size() / 2;
}

TEST(CraftSheets, EveryOutlineIsAConvexPolygonOfThreeToEightCorners) {
    for (const char* sheet : {"fleet/theFleet", "enemies/enemies", "satelliteBoss/satelliteBoss",
                              "spinningAndTwinBosses/Spinning+twin_Bosses"}) {
        for (const auto& [name, frame] : framesOf(sheet)) {
            // Without this, a frame with no polygons would pass, since the loop below would have
            // nothing to check.
            EXPECT_FALSE(frame.polygons.empty()) << name;
            // A corner takes two numbers, so three to eight corners are 6 to 16 entries. The size
            // is tested first, because an empty polygon would count as convex.
            for (const Polygon& polygon : frame.polygons)
                EXPECT_TRUE(polygon.size() >= 2 * 3 && polygon.size() <= 2 * 8 && isConvex(polygon)) << name;
        }
    }
}

TEST(CraftSheets, AShieldStandsAheadOfItsWholeGunAndWithinItsLane) {
    // Both are centred on the same point in play.
    const auto frames = framesOf("fleet/theFleet");
    const Frame& shield = frames.at("shieldTurbo2");
    EXPECT_LT(shield.right() - shield.left(), LANE_WIDTH);
    for (int number = 1; number <= 5; ++number) {
        const Frame& gun = frames.at("fleetGun" + std::to_string(number));
        EXPECT_EQ(std::pair(gun.width, gun.height), std::pair(64, 150));
        // The whole outline of a gun lies below the centre of its frame. The shield must begin
        // more than 10 above it and be at least as wide on both sides.
        EXPECT_GT(gun.top(), 0);
        EXPECT_LT(shield.top(), gun.top() - 10);
        EXPECT_LE(shield.left(), gun.left());
        EXPECT_GE(shield.right(), gun.right());
    }
}

TEST(CraftSheets, TheFastestBulletCannotStepOverAnything) {
    constexpr double LONGEST_STEP = 576.0 / 60;
    // Copied, not bound by reference, because the map it comes from is gone at the end of the
    // line.
    const Frame bullet = framesOf("fleet/theFleet").at("bulletTurbo2");
    // A step is 576 / 60 = 9.6, so the outline must be longer than 19.2. Two successive positions
    // then overlap by more than half its length and leave no gap between them.
    EXPECT_GT(bullet.bottom() - bullet.top(), 2 * LONGEST_STEP);
}

TEST(CraftSheets, EnemiesKeepToTheirLanesAndCanBeHitInEachOfThem) {
    for (const auto& [name, frame] : framesOf("enemies/enemies")) {
        // The prefixes are case-sensitive, and a name with neither of them counts as one lane
        // wide.
        const int lanes = name.starts_with("large") ? 3 : name.starts_with("Medium") ? 2 : 1;
        // The distance from the middle of the craft to the middle of its outer lanes: 64 for three
        // lanes, 32 for two, 0 for one. The outline must reach beyond it on both sides, so that a
        // shot up the middle of an outer lane hits.
        const double outermostLane = (lanes - 1) * LANE_WIDTH / 2;
        EXPECT_LE(frame.width, lanes * LANE_WIDTH) << name;
        EXPECT_LE(frame.height, 77) << name;
        // Frames with "_bar" in the name need not fill their lanes, but still have to keep to the
        // size limits above.
        if (name.find("_bar") == std::string::npos) {
            EXPECT_LT(frame.left(), -outermostLane) << name;
            EXPECT_GT(frame.right(), outermostLane) << name;
        }
    }
}

} // namespace
