/*
 * Tests the share step that follows a won stage, where a message goes to one network or a post to
 * another, and the reports made to the game service. The fixture wins a stage and skips ahead to
 * the share bar; a logo then opens a window with SEND. The scripted networks hold each request
 * until the test answers it, so a test can close the window or lift a finger while an answer is
 * outstanding.
 */
#include "Display/Sequences/sequenceGame.h"

namespace kelbrin::vorthane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;
using Outcome = MessageNetwork::Outcome;
using Session = FeedNetwork::Session;

constexpr Point MESSAGE_LOGO{30, 240};
constexpr Point FEED_LOGO{290, 240};

class Sharing : public testing::Test {
protected:
    Sharing() {
        // 949.5 is rounded up to the 950 that appears in the message and in the report to the
        // leaderboard.
        game.win(949.5);
        game.skipTallies();
        game.choose("SKIP");
    }

    // After a failure the indicator must be gone and the window still open, so that the same
    // message can be sent again.
    void dismissAlert(std::string_view title) {
        EXPECT_TRUE(game.shows(title));
        EXPECT_FALSE(nativeUi.isActivityIndicatorShowing());
        game.choose("OK");
        EXPECT_TRUE(game.shows("SEND"));
    }

    // The game must stay declared before the two members below, whose initializers read from it.
    PhoneGame game{{"NORMAL", "LEVEL 01", "BOSS"}};
    NativeUi& nativeUi = game.engine.nativeUi;
    const std::string prepared =
        "I just scored 950 on Normal Level 01 Boss in #Vorthane. Try and beat that! " + game.core.deployment.productUrl;
};

TEST_F(Sharing, TheGameServiceHearsOfTheTotalAndShowsItsLeaderboard) {
    EXPECT_THAT(game.gameNetwork.requests, Contains(testing::AllOf(StartsWith("setHighScore"), EndsWith(" 950"))));
    game.choose("ONLINE HIGH SCORES");
    EXPECT_THAT(game.gameNetwork.requests.back(), StartsWith("leaderboards"));
    EXPECT_TRUE(game.shows("VICTORY?"));
}

TEST_F(Sharing, AMessageCanBeSentAgainAfterEveryFailureAndItsSuccessTurnsSkipIntoContinue) {
    game.tap(MESSAGE_LOGO);
    game.system.isOnline = false;
    game.choose("SEND");
    dismissAlert("Connection problem");
    EXPECT_TRUE(game.messageNetwork.messages.empty());

    game.system.isOnline = true;
    for (const auto& [outcome, title] : {std::pair{Outcome::Failure, "Failed"}, {Outcome::Busy, "Busy"}}) {
        game.choose("SEND");
        EXPECT_TRUE(nativeUi.isActivityIndicatorShowing());
        game.messageNetwork.posts.answer(outcome);
        dismissAlert(title);
    }
    game.choose("SEND");
    game.messageNetwork.posts.answer(Outcome::Cancelled);
    // A cancelled post raises no alert, so SEND can be chosen again at once. With the failed, busy
    // and successful ones it makes the four messages counted below.
    game.choose("SEND");
    game.messageNetwork.posts.answer(Outcome::Success);

    EXPECT_EQ(game.messageNetwork.messages, std::vector(4, prepared));
    EXPECT_FALSE(game.shows("SEND"));
    EXPECT_FALSE(game.shows("SKIP"));
    game.choose("CONTINUE");
    EXPECT_TRUE(game.shows("TRY NEXT STAGE!"));
}

TEST_F(Sharing, TheFeedIsPostedToOnlyAfterALogIn) {
    game.tap(FEED_LOGO);
    game.choose("SEND");
    game.feedNetwork.logins.answer(Session::LoginCancelled);
    dismissAlert("Login cancelled.");
    EXPECT_THAT(game.feedNetwork.requests, ElementsAre(EndsWith("publish_stream")));

    game.choose("SEND");
    game.feedNetwork.logins.answer(Session::LoggedIn);
    // The feed's answer tells of an error, so true means failure and false success. A failed post
    // is followed by a new log-in before the next attempt.
    game.feedNetwork.posts.answer(true);
    dismissAlert("Failed");

    game.choose("SEND");
    game.feedNetwork.logins.answer(Session::LoggedIn);
    game.feedNetwork.posts.answer(false);
    EXPECT_EQ(game.feedNetwork.requests.back(), "POST me/feed message=" + prepared);
    EXPECT_FALSE(game.shows("SEND"));
    EXPECT_TRUE(game.shows("CONTINUE"));
}

TEST_F(Sharing, AnEditIsCutTo140BytesBetweenCharacters) {
    game.tap(MESSAGE_LOGO);
    // Brings the text to 139 bytes. The first § takes two bytes in UTF-8 and would end at 141, so
    // it is dropped whole and 139 bytes are sent. The prepared text must not be longer than 139
    // bytes, or the unsigned subtraction wraps round.
    const std::string padding(139 - prepared.size(), 'x');
    nativeUi.keyboardFocus()->type(padding + "§§");
    nativeUi.keyboardFocus()->press(EditKey::Submit);
    EXPECT_THAT(game.messageNetwork.messages, ElementsAre(prepared + padding));
}

TEST_F(Sharing, TheWindowShieldsTheBarAndAnAnswerAfterTheBarHasGoneIsNotHeard) {
    const Point skip = game.centreOf("SKIP");
    game.tap(MESSAGE_LOGO);
    game.advance(200ms);
    // This touch lands on SKIP beneath the window and must not get through, or SEND would be gone
    // for the next line.
    game.tap(skip);
    game.choose("SEND");
    game.engine.events.send(StartSocialAuthorisationWebView{});
    game.choose("CANCEL");
    game.choose("SKIP");

    // The window and the bar were closed with the post unanswered, so this failure must raise no
    // alert over the next step.
    game.messageNetwork.posts.answer(Outcome::Failure);
    EXPECT_FALSE(nativeUi.isAlertShowing());
    EXPECT_TRUE(game.shows("TRY NEXT STAGE!"));
}

TEST_F(Sharing, TwoFingersOnSendGiveOneAlertOrOnePost) {
    game.tap(FEED_LOGO);
    game.system.isOnline = false;
    // Both presses are far enough apart to be accepted, so it is the handling of SEND that must
    // keep the second lift from starting anything.
    game.chooseBoth("SEND", "SEND");
    dismissAlert("Connection problem");
    EXPECT_FALSE(nativeUi.isAlertShowing());

    game.system.isOnline = true;
    game.chooseBoth("SEND", "SEND");
    EXPECT_EQ(game.feedNetwork.logins.size(), 1);
}

TEST_F(Sharing, AFingerLeftOnSkipTakesTheWindowTheKeyboardAndTheIndicatorAwayWithTheBar) {
    game.advance(100ms);
    const Point skip = game.centreOf("SKIP");
    // The finger goes down before the window opens and lifts after SEND, which is how SKIP can
    // still act while a log-in is outstanding.
    const TouchId finger = game.press(skip);
    game.tap(FEED_LOGO);
    game.choose("SEND");
    ASSERT_TRUE(nativeUi.isActivityIndicatorShowing());
    game.touches().end(finger, skip);

    EXPECT_FALSE(game.shows("SEND"));
    EXPECT_FALSE(nativeUi.isActivityIndicatorShowing());
    EXPECT_FALSE(nativeUi.keyboardFocus());
    game.feedNetwork.logins.answer(Session::LoggedIn);
    // The log-in succeeds too late: with the bar gone, it must not lead to a post.
    EXPECT_EQ(game.feedNetwork.posts.size(), 0);
    game.choose("CONTINUE");
    game.waitForPlay();
}

TEST(Achievements, ALevelCompletedByThisWinIsReportedAtTheShareStep) {
    PhoneGame game;
    // With STAGE 01, which the game is playing, these make up the level; TRAINING is not needed
    // for it.
    for (const char* stage : {"STAGE 02", "STAGE 03", "STAGE 04", "STAGE 05", "BOSS"}) {
        game.core.generalDataStore.registerStarScore({"EASY", "LEVEL 01", stage}, 1);
    }
    // Exactly the cut-off for one star, 0.3 of 1000, which is enough to complete the stage.
    game.win(300);
    game.skipTallies();
    game.waitFor("SAVE");
    // Nothing is reported while the name is being entered; the first SKIP leads to the share step,
    // where the report goes out.
    EXPECT_EQ(game.gameNetwork.unlocks.size(), 0);

    game.choose("SKIP");
    EXPECT_THAT(game.gameNetwork.requests.back(), EndsWith(".completedEasyLevel01 100 banner"));
    game.choose("SKIP");
    game.gameNetwork.unlocks.answer({});
    EXPECT_EQ(game.gameNetwork.unlocks.size(), 0) << "nothing else has been earned";
}

} // namespace
} // namespace kelbrin::vorthane
