/*
 * Plays what follows a lost stage as one coroutine, play(), whose awaits put the death screen, the
 * initials and the continue screen in order. prepare() has to come first, since it builds the Run
 * that play() and its helpers read. The Run holds its own copy of the score, so resetting the
 * scoring system halfway does not change what is ranked. The choice on the continue screen picks
 * one of three events, sent once the Run is gone.
 */
#include "Display/Scenes/Sequences/StageDead/stageDeadWorker.h"

#include "Audio/nonStageMusic.h"
#include "Display/Scenes/Sequences/Auxiliary/deadStars.h"
#include "Display/Scenes/Sequences/Auxiliary/stageResult.h"
#include "Display/Scenes/Sequences/StageDead/continueScreen.h"
#include "Integration/onlineGamingService.h"
#include "Specifications/events.h"
#include "Systems/powerUpSystem.h"
#include "Systems/scoringSystem.h"

namespace kelbrin::vorthane {
namespace {

constexpr Color BACKDROP_COLOUR{255, 0, 0};
constexpr double DEAD_SIZE = 96;
constexpr double Y_DEAD = CONTENT_HEIGHT / 2 - 70;
constexpr Millis PAUSE_BEFORE_DEATH_SCREEN = 1ms;
constexpr Millis PAUSE_BEFORE_CONTINUE_SCREEN = 200ms;

} // namespace

struct StageDeadWorker::Run {
    Run(const SequenceContext& context, const StageKey& stage)
        : result{stage, context.scoringSystem.getStageScore()}, backdrop(context, BLACK),
          stars(std::in_place, context.engine, context.spriteUtils),
          music(context.engine, context.audioDirector, MUSIC) {
        backdrop.group()->addRectangle(context.visibleArea(), BACKDROP_COLOUR);
        backdrop.group()->insert(stars->group());
    }

    StageResult result;
    Page backdrop;
    // Optional so that play() can release the stars before the continue screen, while the music
    // lasts until the whole Run goes.
    std::optional<DeadStars> stars;
    NonStageMusic music;
};

StageDeadWorker::StageDeadWorker(const SequenceContext& context) : context_(context), owner_(context.engine.owner) {}

StageDeadWorker::~StageDeadWorker() = default;

void StageDeadWorker::prepare(const StageKey& stage) {
    run_ = std::make_unique<Run>(context_, stage);
    context_.dummyAnalytics.logEvent("STAGE_DEAD", {{"modeName", stage.modeName},
                                                    {"levelName", stage.levelName},
                                                    {"stageName", stage.stageName},
                                                    {"stageTotal", rounded(run_->result.score)}});
}

void StageDeadWorker::activate() {
    owner_.run(play());
}

void StageDeadWorker::deactivate() {
    // Timers go before the Run: play() resuming from its first pause after the reset would
    // dereference a null run_.
    owner_.cancelTimers();
    run_.reset();
}

Task StageDeadWorker::play() {
    co_await owner_.after(PAUSE_BEFORE_DEATH_SCREEN);
    co_await showDeathScreen();
    context_.powerUpSystem.reset();
    context_.scoringSystem.reset();
    co_await enterHighScoreIfItRanks();

    run_->stars.reset();
    run_->backdrop.close();
    ContinueScreen continueScreen{context_, run_->result.stage};
    co_await continueScreen.chosen();
    // Music and backdrop are gone before an event goes out. The choice can still be read, because
    // continueScreen belongs to this coroutine and not to the Run.
    run_.reset();

    switch (continueScreen.choice()) {
    case ContinueScreen::Choice::useCredit:
        context_.generalDataStore.useCredits(1);
        owner_.send(StageRevive{});
        break;
    case ContinueScreen::Choice::retryStage: owner_.send(StageRestart{}); break;
    case ContinueScreen::Choice::goToMenu:
        // Only this choice removes the other scenes; the first two leave them standing when their
        // events are sent.
        context_.engine.scenes.removeOthers();
        owner_.send(StageLose{});
        break;
    }
}

Task StageDeadWorker::showDeathScreen() {
    run_->music.play(0);
    run_->stars->activate();
    run_->stars->show();

    Page page{context_, BLACK};
    page.addText("!DEAD!", Y_DEAD, DEAD_SIZE);
    page.addClosingButton("CONTINUE", Page::Y_BOTTOM_BUTTON);
    // Posted while the page is up and before the wait for its button, whether or not the score
    // goes on to rank in enterHighScoreIfItRanks().
    context_.onlineGamingService.postToLeaderboard(run_->result.stage, run_->result.score);
    co_await page.closed();
}

Task StageDeadWorker::enterHighScoreIfItRanks() {
    const StageResult& result = run_->result;
    if (!isHighScore(context_, result)) {
        co_await owner_.after(PAUSE_BEFORE_CONTINUE_SCREEN);
        co_return;
    }
    Page heading{context_, BLACK};
    addStageTitle(heading, result.stage);
    heading.addText(pointsText(result.score), Y_SCORE, SCORE_SIZE);
    co_await enterHighScore(context_, result, BLACK, InitialsBar::Style::bw);
}

} // namespace kelbrin::vorthane
