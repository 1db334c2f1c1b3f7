/*
 * Builds the page of options after a lost stage and runs a countdown beside it. A touched option
 * and the end of the countdown both go through choose, which records the choice and closes the
 * page; that wakes whoever awaits chosen(). While the online leaderboard is open the countdown
 * stands still, by way of a flag that the two share.
 */
#include "Display/Scenes/Sequences/StageDead/continueScreen.h"

#include "Display/Scenes/Sequences/Auxiliary/stageResult.h"
#include "Integration/onlineGamingService.h"
#include "Persistence/generalDataStore.h"
#include "Widgets/Menus/menuCommon.h"

#include <fmt/core.h>

namespace kelbrin::vorthane {
namespace {

constexpr Color RED{255, 0, 0};
constexpr double QUESTION_SIZE = 60;
constexpr double Y_QUESTION = 110;
constexpr double Y_COUNT = 172;
constexpr int SECONDS_TO_CHOOSE = 10;

constexpr double Y_FIRST_OPTION = 250;
constexpr double OPTION_SPACING = 50;
constexpr double GAP_BEFORE_MENU = 60;
constexpr double CREDITS_SIZE = 18;
constexpr double Y_CREDITS = Y_FIRST_OPTION + 22;

} // namespace

ContinueScreen::ContinueScreen(const SequenceContext& context, const StageKey& stage)
    : context_(context), page_(context, RED) {
    addStageTitle(page_, stage);
    page_.addText("CONTINUE?", Y_QUESTION, QUESTION_SIZE);
    addOptions(stage);
    // Started last, when the options are in place.
    page_.owner().run(countDown());
}

void ContinueScreen::addOptions(const StageKey& stage) {
    const int credits = context_.generalDataStore.getNumberOfCreditsAvailable();
    if (credits > 0) {
        addOption("USE CREDIT", Y_FIRST_OPTION, [this] { choose(Choice::useCredit); });
    }
    // Shown with no credits as well, then without the option above it. The plural is used for 0
    // and for 2 or more, and "CREDIT" for exactly 1.
    MenuCommon::displayTextMenuItem(
        *page_.group(), fmt::format("YOU HAVE {} CREDIT{}", credits, credits == 1 ? "" : "S"),
        menuConstants::menuItemTitleX, context_.onScreen(Y_CREDITS), menuConstants::infoColor, CREDITS_SIZE);

    // The online entry pushes the rest down. With it the entries stand at 300, 350 and 410;
    // without it RETRY STAGE is at 300 and GO TO MENU at 360.
    double y = Y_FIRST_OPTION + OPTION_SPACING;
    if (offersOnlineHighScores(context_, stage)) {
        addOption("ONLINE HIGH SCORES", y, [this, stage] {
            // Set before the leaderboard is shown, so that the countdown holds from the start. The
            // guard ties the callback that clears it to the page's owner.
            isLeaderboardOpen_ = true;
            context_.onlineGamingService.displayLeaderboard(
                stage, page_.owner().guard([this] { isLeaderboardOpen_ = false; }));
        });
        y += OPTION_SPACING;
    }
    addOption("RETRY STAGE", y, [this] { choose(Choice::retryStage); });
    addOption("GO TO MENU", y + GAP_BEFORE_MENU, [this] { choose(Choice::goToMenu); });
}

void ContinueScreen::addOption(std::string label, double y, Callback action) {
    MenuCommon::displayTextMenuItem(*page_.group(), std::move(label), menuConstants::menuItemTitleX,
                                    context_.onScreen(y), menuConstants::activeColor,
                                    menuConstants::menuItemTitleTextSize, Marker::shown)
        ->onTouch(page_.owner(), context_.menuCommon.createSimpleButtonEventHandler(std::move(action)));
}

void ContinueScreen::choose(Choice choice) {
    // Stored before the page closes, because closing it lets the awaiting caller go on and read
    // choice().
    choice_ = choice;
    page_.close();
}

Task ContinueScreen::countDown() {
    const auto count = page_.addText("", Y_COUNT, QUESTION_SIZE);
    for (int seconds = SECONDS_TO_CHOOSE; seconds > 0; --seconds) {
        count->setText(std::to_string(seconds));
        context_.sounds.play(SoundEffect::countDown);
        // A number stays up for at least a second, and for further whole seconds while the
        // leaderboard is open. After it closes, the second that is running is still finished
        // before the count goes on.
        do {
            co_await page_.owner().after(1s);
        } while (isLeaderboardOpen_);
    }
    // One more sound marks zero, the eleventh after those for 10 down to 1.
    context_.sounds.play(SoundEffect::countDown);
    choose(Choice::goToMenu);
}

} // namespace kelbrin::vorthane
