/*
 * Plays the win in two halves, before and after the stage is torn down, over one Run made by
 * prepare(). celebrate() counts the tallies and ends by sending StageWinKillStage;
 * continueAfterKillingStage() then turns their total into stars and starts summarise().
 * deactivate() starts flyOnWhenReady(), which awaits leaveWarpWhenReady() on the flight that
 * summarise() releases with clearToLeave(). It finishes with a descent if there is a next stage
 * and an ascent if not, and drops the Run before announcing the end.
 */
#include "Display/Scenes/Sequences/StageWin/stageWinWorker.h"

#include "Audio/nonStageMusic.h"
#include "Display/Scenes/Sequences/Auxiliary/shareBar.h"
#include "Display/Scenes/Sequences/Auxiliary/warpFlight.h"
#include "Display/Scenes/Sequences/StageWin/starAward.h"
#include "Display/Scenes/Sequences/StageWin/tallies.h"
#include "Integration/achievementsChecker.h"
#include "Integration/onlineGamingService.h"
#include "Specifications/events.h"
#include "Systems/powerUpSystem.h"
#include "Systems/scoringSystem.h"

namespace kelbrin::vorthane {
namespace {

// The tallies leave the power at TURBO.
constexpr Color SUMMARY_COLOUR = PowerUpSystem::powerLevelColors[POWER_LEVEL_TURBO];

constexpr double CONGRATULATION_SIZE = 48;
constexpr double Y_STAGE_CLEAR = 190;
constexpr double Y_WELL_DONE = 240;
constexpr Millis CONGRATULATION_TIME = 2000ms;
constexpr StageWinMid WARP_AWAY{.time = 2500ms, .postWarpFadeOutDuration = 500ms};
// Longer than the two durations in WARP_AWAY together: 2500 + 500 = 3000 ms, which leaves 250 ms
// before the stage is killed.
constexpr Millis TIME_TO_KILL_STAGE = 3250ms;

constexpr Millis PAUSE_BEFORE_SUMMARY = 200ms;
constexpr double FAREWELL_SIZE = 42;
constexpr double Y_FAREWELL = 62;
constexpr Millis PAUSE_BEFORE_PRAISE = 2000ms;
constexpr Millis PAUSE_AFTER_PRAISE = 1800ms;

constexpr Millis ASCENT_RUN_UP = 1800ms;
constexpr Millis ASCENT_TIME = 3000ms;
constexpr Millis PRAISE_TIME_IN_ASCENT = 3050ms;
constexpr double ASCENT_OVERSHOOT = 450;

// The context and the result come by value, so the coroutine's frame holds them for the lambdas
// below, which run while it is suspended at page.closed().
Task offerSharing(SequenceContext context, StageResult result) {
    Page page{context, SUMMARY_COLOUR};
    Handle<Group> wayOn = page.addClosingButton("SKIP", Page::Y_BOTTOM_BUTTON);
    // Sharing swaps SKIP for CONTINUE. Both are closing buttons of the same page, so the wait
    // below ends with either.
    const auto onShared = [&] {
        wayOn.remove();
        wayOn = page.addClosingButton("CONTINUE", Page::Y_BOTTOM_BUTTON);
    };
    ShareBar shareBar{page, result, onShared};
    if (offersOnlineHighScores(context, result.stage)) {
        page.addButton("ONLINE HIGH SCORES", Page::Y_UPPER_BUTTON,
                       [&] { context.onlineGamingService.displayLeaderboard(result.stage); });
    }
    context.onlineGamingService.postAndDisplayAchievements(context.achievementsChecker.checkForAchievements());
    co_await page.closed();
}

} // namespace

struct StageWinWorker::Run {
    Run(const SequenceContext& context, const StageKey& wonStage, const WinScore& winScore)
        : stage(wonStage), nextStage(context.gameStructure.getNamesOfComponentsOfNextStage(wonStage)), score(winScore),
          flight(context), music(context.engine, context.audioDirector, MUSIC), farewell(context, SUMMARY_COLOUR) {}

    StageKey stage;
    // Absent after a mode's last stage.
    std::optional<StageKey> nextStage;
    WinScore score;
    WarpFlight flight;
    NonStageMusic music;
    // Empty until celebrate() has flown the fleet up, and again once summarise() has finished with
    // it. continueAfterKillingStage() dereferences it unchecked, so it must not run before then.
    std::optional<Tallies> tallies;
    // Kept here and not in takeLeave(), because after a mode's last stage the praise stays up into
    // ascend(), which closes it.
    Page farewell;
};

StageWinWorker::StageWinWorker(const SequenceContext& context, PowerBar& powerBar)
    : context_(context), powerBar_(powerBar), owner_(context.engine.owner) {}

StageWinWorker::~StageWinWorker() = default;

void StageWinWorker::prepare(const StageKey& stage, double playSeconds) {
    context_.generalDataStore.unlockStage(context_.gameStructure.getNamesOfComponentsOfNextStageCyclically(stage));

    // Read now because the tallies will count the scoring system's points down and drain the
    // power, after which neither would give these figures.
    const WinScore score{.stageScore = context_.scoringSystem.getStageScore(),
                         .timeBonus = context_.scoringSystem.timeBonusFor(playSeconds),
                         .powerBonus =
                             ScoringSystem::powerBonusFor(context_.powerUpSystem.getBottomUpPodEquivalentToBalance())};
    context_.dummyAnalytics.logEvent("STAGE_WIN", {{"modeName", stage.modeName},
                                                   {"levelName", stage.levelName},
                                                   {"stageName", stage.stageName},
                                                   {"stageScore", rounded(score.stageScore)},
                                                   {"timeBonus", rounded(score.timeBonus)},
                                                   {"powerBonus", rounded(score.powerBonus)},
                                                   {"stageTotal", rounded(score.stageTotal())},
                                                   {"stageDuration", playSeconds}});

    run_ = std::make_unique<Run>(context_, stage, score);
    FlyingFleet& fleet = run_->flight.fleet();
    fleet.group()->y = FlyingFleet::Y_IN_STAGE;
    fleet.start();
    fleet.show();
}

void StageWinWorker::activate() {
    owner_.run(celebrate());
}

void StageWinWorker::continueAfterKillingStage() {
    run_->tallies->removeTimeBonus();
    // Stars, star score and leaderboard all take this total, which can differ from the stageTotal
    // logged in prepare().
    const double total = run_->tallies->runningTotal();
    // Before the next stage is read, which replaces the maximum and the cut-offs.
    const int stars = context_.scoringSystem.starsFor(total);
    context_.generalDataStore.registerStarScore(run_->stage, stars);
    context_.onlineGamingService.postToLeaderboard(run_->stage, total);

    // Started before SequenceComplete is sent, because summarise() opens by waiting for an event.
    // One sent in the course of SequenceComplete would otherwise find nothing listening.
    owner_.run(summarise(stars));
    owner_.send(SequenceComplete{});
}

void StageWinWorker::deactivate() {
    owner_.run(flyOnWhenReady());
}

Task StageWinWorker::celebrate() {
    const Color colour = PowerUpSystem::powerLevelColors[context_.powerUpSystem.powerLevel()];
    WarpFlight& flight = run_->flight;

    Page congratulation{context_, colour};
    congratulation.addText("STAGE CLEAR", Y_STAGE_CLEAR, CONGRATULATION_SIZE);
    congratulation.addText("WELL DONE", Y_WELL_DONE, CONGRATULATION_SIZE);
    // The fleet wipes them away.
    congratulation.group()->toBack();
    co_await owner_.after(CONGRATULATION_TIME);
    co_await flight.flyUp(easing::inOutQuad);
    congratulation.close();

    // Tallies keeps a reference to its context, so it gets the worker's own context_. That member
    // is declared before run_ and therefore outlives it.
    run_->tallies.emplace(context_, powerBar_, run_->score, colour);
    co_await run_->tallies->count();

    flight.fleet().toggleBoosters(true);
    owner_.send(WARP_AWAY);
    co_await owner_.after(TIME_TO_KILL_STAGE);
    owner_.send(StageWinKillStage{});
}

Task StageWinWorker::summarise(int stars) {
    co_await owner_.next<ReadyToReallyActivate_activate>();
    co_await owner_.after(PAUSE_BEFORE_SUMMARY);

    run_->flight.startSound();
    run_->music.play(0);
    if (Beams* beams = run_->flight.beams()) {
        // Shrunk before they are shown, so that stretchInSteps() has them grow from there.
        beams->shrinkInstantly();
        beams->start();
        beams->show();
        beams->stretchInSteps();
    }
    run_->flight.setDimmed(true);
    run_->tallies->removeHeading();
    Page title{context_, SUMMARY_COLOUR};
    addStageTitle(title, run_->stage);

    co_await awardStars(context_, stars, SUMMARY_COLOUR);
    // Has to be read before the tallies are reset below.
    const StageResult result{run_->stage, run_->tallies->runningTotal()};
    if (isHighScore(context_, result)) {
        co_await enterHighScore(context_, result, SUMMARY_COLOUR, InitialsBar::Style::regular);
        co_await offerSharing(context_, result);
    }
    title.close();
    run_->tallies.reset();
    run_->flight.setDimmed(false);

    co_await takeLeave();
    run_->flight.fadeOutSound();
    // Must stay the last use of run_ here, since flyOnWhenReady() goes on from the flight's
    // release to reset the Run.
    run_->flight.clearToLeave();
}

// With a next stage the player decides when to go on, by closing the page. After the last stage
// there is no button: the praise comes after 2000 ms and the task ends 1800 ms later, with the
// text still up.
Task StageWinWorker::takeLeave() {
    Page& farewell = run_->farewell;
    if (run_->nextStage) {
        farewell.addText("TRY NEXT STAGE!", Y_FAREWELL, FAREWELL_SIZE);
        farewell.addClosingButton("CONTINUE", Page::Y_BOTTOM_BUTTON);
        co_await farewell.closed();
    } else {
        co_await owner_.after(PAUSE_BEFORE_PRAISE);
        // The music ends before StageDidStop goes out. In the other branch it lasts until the Run
        // is reset.
        run_->music.dispose();
        owner_.send(StageDidStop{});
        farewell.addText("YOU'RE AMAZING!", Y_FAREWELL, FAREWELL_SIZE);
        co_await owner_.after(PAUSE_AFTER_PRAISE);
    }
}

Task StageWinWorker::flyOnWhenReady() {
    co_await run_->flight.leaveWarpWhenReady();
    // Either way the props go back first: whoever hears of the end may want them at once.
    if (run_->nextStage) {
        co_await run_->flight.descendInto(*run_->nextStage);
        run_.reset();
        owner_.send(EndDescent{});
    } else {
        co_await ascend();
        run_.reset();
        owner_.send(EndAscent{});
    }
}

Task StageWinWorker::ascend() {
    Page& farewell = run_->farewell;
    // Fires 3050 ms from here, which is 1250 ms into the climb that starts after the 1800 ms
    // run-up. The climb ends at about 4800 ms and only then is the Run reset, so the captured page
    // still exists.
    farewell.owner().after(PRAISE_TIME_IN_ASCENT, [&farewell] { farewell.close(); });
    owner_.send(BeginAscent{ASCENT_RUN_UP});
    co_await owner_.after(ASCENT_RUN_UP);

    farewell.group()->toBack();
    // A smaller y is higher up, so the fleet ends 450 beyond the top edge: with the top at 0, at
    // -450.
    const TweenTarget climb{
        .time = ASCENT_TIME, .y = context_.visibleArea().top - ASCENT_OVERSHOOT, .easing = easing::inQuad};
    co_await owner_.tween(run_->flight.fleet().group(), climb);
}

} // namespace kelbrin::vorthane
