// From a first start, through the real menus, plays every stage of every mode to its mode's end.
#include "Pilot/Campaign/journal.h"
#include "Pilot/Campaign/verdict.h"
#include "Pilot/Fight/fighter.h"
#include "Pilot/cockpit.h"
#include "Pilot/commands.h"
#include "Pilot/navigator.h"
#include "Pilot/report.h"

namespace kelbrin::vorthane::pilot {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr Millis LONGEST_FIGHT = 15min;
// For each stage, and without the credits: a stage played with no credits gets at most six
// attempts.
constexpr int MOST_RETRIES = 5;

// Plays through the stages and keeps one result for each stage begun, the lost one included.
class Campaign {
public:
    explicit Campaign(std::uint64_t seed) : cockpit_(seed), journal_(cockpit_.engine), player_(cockpit_.engine, seed) {}

    // Stops at a stage that cannot be won.
    void play() {
        // Only a mode's first stage is chosen in the menus. After a win the game itself leads on,
        // and the loop merely works out which stage to expect, until there is no next one.
        for (const ModeRecord& mode : structure().modes()) {
            const LevelRecord& level = mode.levels.front();
            std::optional stage = StageKey{mode.name, level.name, level.stages.front().name};
            navigator_.leaveTitlePage();
            navigator_.startStage(*stage);
            for (; stage; stage = structure().getNamesOfComponentsOfNextStage(*stage)) {
                if (!playAndReport(*stage)) {
                    // Leaves the later modes unplayed too. The lost stage is already among the
                    // results, where findFaults() finds it.
                    return;
                }
            }
        }
    }

    const std::vector<StageResult>& results() const { return results_; }
    double gameSeconds() const { return Seconds{cockpit_.engine.clock.now()}.count(); }
    std::string digest() const { return journal_.digest(); }

private:
    const GameStructure& structure() const { return cockpit_.game.core.gameStructure; }

    bool playAndReport(const StageKey& stage) {
        const double start = gameSeconds();
        // The result is stored before the fight and filled in place. The reference stays valid
        // because nothing else is added until this method returns.
        StageResult& result = results_.emplace_back(StageResult{stage});
        // A death, a credit, another death, a retry and a win give one credit used, one retry and
        // a stage won.
        do {
            result.won = survives(stage);
        } while (!result.won && goesOnAfterDeath(result));
        if (result.won) {
            navigator_.passWinSequence();
        }
        result.stars = cockpit_.game.core.generalDataStore.getStarScoreForStage(stage);
        // Taking the sum also resets it, so this must happen once for each stage, won or lost. It
        // covers all attempts at the stage.
        result.powerLost = journal_.takePowerLost();
        print({{"stage", stage.text()},
               {"won", result.won},
               {"stars", result.stars},
               {"creditsUsed", result.creditsUsed},
               {"retries", result.retries},
               {"gameSeconds", toHundredths(gameSeconds() - start)},
               {"powerLost", toHundredths(result.powerLost)}});
        return result.won;
    }

    // False means a death and nothing else. A wrong stage or a fight without end throws, so that
    // neither is answered with a retry.
    bool survives(const StageKey& stage) {
        fighter_.waitForGuns(stage.modeName);
        // Checked on each attempt, since the stage was reached through the game's own flow and not
        // picked here.
        if (cockpit_.engine.scenes.currentName() != stage.text()) {
            throw std::runtime_error("The game did not lead to " + stage.text() + ".");
        }
        if (!fighter_.fight(LONGEST_FIGHT)) {
            throw std::runtime_error(stage.text() + " does not end.");
        }
        return navigator_.waitFor({"STAGE CLEAR", "!DEAD!"}) == "STAGE CLEAR";
    }

    // Takes a credit whenever one is offered, and only otherwise spends a retry. False means that
    // the retries are used up and the stage counts as lost.
    bool goesOnAfterDeath(StageResult& result) {
        navigator_.passDeathScreens();
        if (navigator_.shows("USE CREDIT")) {
            navigator_.choose("USE CREDIT");
            ++result.creditsUsed;
            return true;
        }
        if (result.retries < MOST_RETRIES) {
            navigator_.choose("RETRY STAGE");
            ++result.retries;
            return true;
        }
        return false;
    }

    // The order of these members matters: the journal and the player are built on the cockpit's
    // engine, the navigator and the fighter on the player.
    Cockpit cockpit_;
    Journal journal_;
    Player player_;
    Navigator navigator_{player_};
    Fighter fighter_{player_};
    std::vector<StageResult> results_;
};

} // namespace

bool campaign(CommandLine& commandLine) {
    const std::uint64_t seed = commandLine.takeSeed();
    commandLine.expectNoMore();

    // Taken before the campaign is built, so the wall time includes the game's start.
    const auto start = std::chrono::steady_clock::now();
    Campaign campaign{seed};
    campaign.play();
    const Seconds wallTime = std::chrono::steady_clock::now() - start;

    JsonLine modes;
    for (const ModeResult& mode : resultsByMode(campaign.results())) {
        modes[mode.name] = {{"powerLostPerStage", toHundredths(mode.powerLostPerStage())},
                            {"deaths", mode.deaths},
                            {"threeStarStages", mode.threeStarStages}};
    }
    const std::vector<std::string> faults = findFaults(campaign.results());
    print({{"stagesWon", std::ranges::count(campaign.results(), true, &StageResult::won)},
           {"gameSeconds", toHundredths(campaign.gameSeconds())},
           {"wallSeconds", toHundredths(wallTime.count())},
           {"digest", campaign.digest()},
           {"modes", modes},
           {"faults", faults}});
    // A single fault makes the command report failure, even if every stage was won.
    return faults.empty();
}

} // namespace kelbrin::vorthane::pilot
