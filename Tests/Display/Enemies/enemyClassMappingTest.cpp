/*
 * Builds formation objects through the class mapping and checks what their factories make of the
 * map properties. The single-kind tests use EnemyStage::create, which runs a factory without
 * activating the result, while the others hand a whole map or a list of objects to TestStage. A
 * bad value in a property that the kind reads must end in a MapFault naming that property, and a
 * value in one that it does not read must cause no fault.
 */
#include "Display/Enemies/enemyStage.h"

#include <fmt/core.h>

namespace kelbrin::vorthane {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Case = std::tuple<const char*, EnemyParameters, const char*>;

TEST(EnemyClassMapping, RejectsWhatAKindDoesNotOfferAndNamesTheProperty) {
    const Case CASES[] = {
        {"k", {.p = 0}, "(p)"},
        {"k", {.p = 6}, "(p)"},
        {"lbh", {.p = 26}, "(p)"},
        {"s", {.p = 1, .s = 0}, "(s)"},
        {"sb", {.p = 1, .s = 4}, "(s)"},
        {"ppa", {.p = 1, .ps = 0}, "(ps)"},
        {"ba", {.p = 1, .ps = 1}, "(ps)"},
        {"mbh", {.p = 1, .ps = 4}, "(ps)"},
        {"sb", {.p = 1, .r = ""}, "(r)"},
        {"sb", {.p = 1, .r = "-1"}, "(r)"},
        {"mb", {.p = 1, .r = "2.5"}, "(r)"},
        {"lb", {.p = 1, .r = "2000000000"}, "(r)"},
        {"lbh", {.p = 1, .r = "99999999999"}, "(r)"},
        {"sbh", {.p = 1, .fv = 6}, "(fv)"},
        {"lbh", {.p = 1, .fv = 0}, "(fv)"},
        {"bc", {.p = 1, .firingToggles = FiringToggles(1)}, "(f)"},
        {"a", {.p = 1, .firingToggles = FiringToggles{{true}}}, "(f)"},
        {"lbh", {.p = 1, .firingToggles = FiringToggles{{true}, {}, {true}}}, "(f)"},
        {"text", {.p = 31}, "(r)"},
        {"text", {.p = 34, .r = "A"}, "units of p"},
        {"text", {.p = -1, .r = "A"}, "units of p"},
        {"text", {.p = 61, .r = "A"}, "tens of p"},
    };
    EnemyStage stage;
    for (const Case& rejected : CASES) {
        // The type of the fault is not enough: its message must also hold the third column, so a
        // row cannot pass because a check on another property threw first.
        EXPECT_THAT([&] { stage.create(get<0>(rejected), get<1>(rejected)); },
                    testing::ThrowsMessage<MapFault>(HasSubstr(get<2>(rejected))));
    }
}

// Some of these values are faults for other kinds: .fv = 9 passes for sb and ba, although sbh
// refuses .fv = 6.
TEST(EnemyClassMapping, IgnoresThePropertiesThatAKindHasNoUseFor) {
    EnemyStage stage;
    EXPECT_NO_THROW(stage.create("k", {.p = 1, .r = "many", .firingToggles = FiringToggles(1), .ps = 9}));
    EXPECT_NO_THROW(stage.create("sb", {.p = 1, .fv = 9, .ps = 9}));
    EXPECT_NO_THROW(stage.create("ba", {.p = 1, .fv = 9}));
    EXPECT_NO_THROW(stage.create("ppa", {.p = 1, .firingToggles = FiringToggles{{true}, {}}}));
    EXPECT_NO_THROW(stage.create("win", {.p = -7, .s = 9}));
}

TEST(EnemyClassMapping, AcceptsEveryObjectOfTheGamesOwnMaps) {
    ClassMapping classes = enemyClassMapping();
    for (const char* boss : {"spboss", "tboss", "satboss"}) {
        // A plain FormationObject stands in under each boss name, so the maps that use one can be
        // built without the boss itself.
        classes[boss] = [](auto&, auto&) { return std::make_shared<FormationObject>(); };
    }
    for (const auto& [set, firstStage] : {std::pair{"Normal", 0}, {"Extreme", 1}}) {
        for (int number = firstStage; number <= 18; ++number) {
            // The number is padded to two digits: Normal runs from stage00 to stage18 and Extreme
            // from stage01, 37 maps in all.
            const std::string map = fmt::format("Assets.TiledFormations.Enemies.{}.stage{:02}", set, number);
            TestStage stage({.classMapping = classes, .enemyMap = map});
            EXPECT_TRUE(stage.isReady()) << map;
            EXPECT_THAT(stage.printedLines(), IsEmpty());
        }
    }
}

TEST(Markers, SendTheirHintsAndAskForTheWinWhenTheBeltReachesThem) {
    TestStage stage({.classMapping = enemyClassMapping(),
                     .objects = {{"text", 2, {{"p", "52"}, {"r", "SWIPE TO\nSHIELD"}}},
                                 {"text", 3, {{"p", "0"}, {"r", ""}}},
                                 {"win", 5, {{"p", "1"}}}}});
    std::vector<TrainingHint> hints;
    stage.owner.listen<TrainingHint>([&](const TrainingHint& hint) { hints.push_back(hint); });
    stage.advance(3900ms);
    // The tens of p, less 3, give the first number and the units give the second: 52 becomes 2 and
    // 2, and 0 becomes -3 and 0.
    EXPECT_THAT(hints, ElementsAre(FieldsAre("SWIPE TO\nSHIELD", 2, 2, 2s), FieldsAre("", -3, 0, 2s)));
    // Looked at 200 ms before the next check, so that a win requested too early fails here.
    EXPECT_THAT(stage.requests, IsEmpty());
    stage.advance(200ms);
    EXPECT_THAT(stage.requests, ElementsAre(TestStage::Request::stageWin));
    EXPECT_EQ(stage.core.scoringSystem.getMaximumStageScore(), 0);
}

} // namespace
} // namespace kelbrin::vorthane
