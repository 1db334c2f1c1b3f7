// The campaign proves something only if the pilot keeps to a player's limits and its verdict can go against the game.
#include "Pilot/Campaign/verdict.h"
#include "Pilot/Fight/fighter.h"
#include "Pilot/cockpit.h"
#include "Pilot/navigator.h"
#include "Support/onScreen.h"

#include <gmock/gmock.h>

namespace kelbrin::vorthane::pilot {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Pilot, NeedsAFifthOfASecondToAnswerAThreat) {
    Cockpit cockpit{1};
    std::optional<std::int64_t> firstTouch;
    // The callback refers to the player that is still being built, so it may run only after
    // construction.
    Player player{cockpit.engine, 1, [&] {
                      // Notes the time before the tick moves on, and only for the first finger
                      // that goes down since the last reset.
                      if (!firstTouch && (player.fingers.isDown(0) || player.fingers.isDown(1))) {
                          firstTouch = player.now();
                      }
                      cockpit.engine.tick();
                  }};
    Navigator navigator{player};
    Fighter fighter{player};
    navigator.leaveTitlePage();
    navigator.startStage({"EASY", "LEVEL 01", "TRAINING"});
    fighter.waitForGuns("EASY");
    // Forgets the touches made in the menus. The quiet second that follows shows that the pilot
    // does not touch the screen without cause, so a later touch can be put down to the rammer.
    firstTouch.reset();
    fighter.fight(1s);
    ASSERT_FALSE(firstTouch);

    // Only a picture of a rammer, so the pilot cannot have learnt of it in any other way.
    Group& mainLayer = *findNamed(player.display(), "gun3")->parent()->parent();
    const auto rammer =
        cockpit.game.core.spriteUtils.createAnimatedSpriteObject(mainLayer, {Sheet::Enemies, {"a_01_ramming"}});
    rammer->moveTo({0, 300});
    const std::int64_t appeared = player.now();
    fighter.fight(1s);

    ASSERT_TRUE(firstTouch);
    // The difference is in ticks, and TICK turns it into time. The limit lies just under 200 ms to
    // leave room for rounding.
    EXPECT_GE(static_cast<double>(*firstTouch - appeared) * TICK, 199.9ms);
}

TEST(Pilot, HoldsEachBrokenPromiseAgainstTheGame) {
    using Results = std::vector<StageResult>;
    const auto stage = [](const char* mode, int stars, double powerLost) {
        return StageResult{{mode, "LEVEL 01", "BOSS"}, true, stars, 0, 0, powerLost};
    };
    // The faultless campaign that the cases spoil: power lost rises from 0 to 1 to 2 with the
    // mode, and EXTREME has one result with three stars and one with two.
    const Results sound{stage("EASY", 3, 0), stage("NORMAL", 3, 1), stage("EXTREME", 3, 2), stage("EXTREME", 2, 2)};
    EXPECT_THAT(findFaults(sound), ElementsAre());

    // Each case changes one field. Two stars in NORMAL leave that mode with no full score, three
    // in the last result give EXTREME nothing but full scores, and a loss of 2 in NORMAL equals
    // that of EXTREME.
    const std::pair<const char*, void (*)(Results&)> cases[] = {
        {"not won", [](Results& results) { results[3].won = false; }},
        {"needed a continue", [](Results& results) { results[0].creditsUsed = 1; }},
        {"needed a continue", [](Results& results) { results[0].retries = 1; }},
        {"not granted", [](Results& results) { results[1].creditsUsed = 12; }},
        {"nowhere", [](Results& results) { results[1].stars = 2; }},
        {"everywhere", [](Results& results) { results[3].stars = 3; }},
        {"no harder", [](Results& results) { results[1].powerLost = 2; }},
    };
    for (const auto& [fault, spoil] : cases) {
        // A new copy for each case keeps the changes from adding up.
        Results results = sound;
        spoil(results);
        // Exactly one fault may be found, so a broken promise must not set off the check of
        // another.
        EXPECT_THAT(findFaults(results), ElementsAre(HasSubstr(fault)));
    }
}

} // namespace
} // namespace kelbrin::vorthane::pilot
