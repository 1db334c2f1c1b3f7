/*
 * Drives the title page, main menu and pause menu by touch and compares the scene, the texts or
 * the requests collected in asked. A request to the game also removes the scenes, so a further
 * choice needs its menu to be shown again. The last test compares object and listener counts to
 * find anything a screen fails to give back.
 */
#include "Display/Menus/testMenus.h"

namespace kelbrin::vorthane {
namespace {

using testing::ElementsAre;

TEST(TitlePage, ReportsThatItShowsAndOffersStartOnceLoadingIsComplete) {
    TestMenus menus;
    int reports = 0;
    Owner listener{menus.engine.owner};
    listener.listen<TitlePageShowing>([&] { ++reports; });
    menus.show(menuPaths::TITLE_PAGE);
    menus.advance(180ms);
    EXPECT_EQ(reports, 0);
    menus.advance(5s);
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(menus.shows("START"));

    // Completion is announced twice on purpose: a second START would break the exact list of texts
    // below.
    menus.engine.events.send(AppLoadingComplete{});
    menus.engine.events.send(AppLoadingComplete{});
    menus.tick();
    EXPECT_THAT(menus.texts(), ElementsAre("HEADPHONES RECOMMENDED", "START"));
    menus.choose({"START"});
    EXPECT_THAT(menus.texts(), ElementsAre("START", "EASY", "NORMAL", "EXTREME", "OPTIONS", "ABOUT"));
}

TEST(MainMenu, ItsFirstLineStartsOrContinuesWhereThePlayerIs) {
    const StageKey training{"EASY", "LEVEL 01", "TRAINING"};
    const struct {
        std::optional<StageKey> stored;
        bool hasExitedStage;
        const char* label;
        const char* asked;
    } cases[] = {
        {std::nullopt, false, "START", "start EASY-LEVEL 01-TRAINING"},
        {StageKey{"EASY", "LEVEL 09", "GONE"}, false, "START", "start EASY-LEVEL 01-TRAINING"},
        {StageKey{"EASY", "LEVEL 01", "STAGE 01"}, false, "START", "start EASY-LEVEL 01-STAGE 01"},
        {StageKey{"EASY", "LEVEL 02", "STAGE 01"}, false, "CONTINUE", "start EASY-LEVEL 02-STAGE 01"},
        {StageKey{"NORMAL", "LEVEL 01", "TRAINING"}, false, "CONTINUE", "start NORMAL-LEVEL 01-TRAINING"},
        {training, true, "CONTINUE", "continue"},
    };
    // A stored stage that the game does not have falls back to the first one. STAGE 01 of the
    // first level is requested as stored but still labelled START; a later level or another
    // difficulty reads CONTINUE. An exited stage is continued, not started anew.
    for (const auto& [stored, hasExitedStage, label, asked] : cases) {
        TestMenus menus;
        if (stored) {
            menus.core.generalDataStore.setStageToContinue(*stored);
        }
        menus.exitedStage = hasExitedStage ? stored : std::nullopt;
        menus.show(menuPaths::MAIN_MENU);
        menus.choose({label});
        EXPECT_THAT(menus.asked, ElementsAre(asked));
    }
}

TEST(PauseMenu, NamesTheStageAndHandsBackEachChoice) {
    TestMenus menus{{}, {.DEBUGGING = true}};
    menus.exitedStage = StageKey{"NORMAL", "LEVEL 02", "BOSS"};
    for (const char* line : {"RESUME", "RESTART STAGE", "EXIT"}) {
        // Each choice clears the scenes, so the menu is opened three times, which is also the
        // number of MENU_OPENED lines expected.
        menus.show(menuPaths::IN_GAME_MENU);
        EXPECT_NEAR(menus.centreOf("NORMAL LEVEL 02 BOSS").x, 160, 1e-6);
        menus.choose({line});
    }
    EXPECT_THAT(menus.asked, ElementsAre("resume", "restart", "exit"));
    EXPECT_EQ(std::ranges::count(menus.printedLines(), "MENU_OPENED"), 3);
}

TEST(MenuScreens, ASecondFingerGivesNoSecondOutcome) {
    // Whether the debounce refuses it or not, it lifts over a line of the next screen.
    for (const Millis lag : {0ms, 150ms}) {
        TestMenus menus;
        menus.show(menuPaths::MAIN_MENU);
        // Both points are noted before any finger lifts, since the first lift replaces the screen
        // and START can no longer be looked up.
        const Point easy = menus.centreOf("EASY");
        const Point start = menus.centreOf("START");
        const TouchId first = menus.press(easy);
        menus.advance(lag);
        const TouchId second = menus.press(start);
        menus.touches().end(first, easy);
        menus.touches().end(second, start);

        EXPECT_EQ(menus.sceneName(), "Source.Display.Scenes.Menus.levelListMenu-EASY");
        EXPECT_THAT(menus.asked, testing::IsEmpty());
    }
}

TEST(MenuScreens, LeaveNothingBehind) {
    TestMenus menus;
    const auto tourAndCount = [&] {
        menus.show(menuPaths::TITLE_PAGE);
        menus.show(menuPaths::MAIN_MENU);
        menus.choose({"ABOUT", "VIEW CREDITS", "BACK", "KELBRIN", "BACK", "BACK", "OPTIONS", "SOUND", "BACK", "BACK"});
        menus.tick();
        return std::pair{menus.engine.display.objectCount(), menus.engine.events.listenerCount()};
    };
    // The first tour may create things that are meant to stay, so the second is measured against
    // it and not against an empty display. Both tours end on the main menu, so the counts are of
    // the same screen.
    const auto afterOneTour = tourAndCount();
    EXPECT_EQ(tourAndCount(), afterOneTour);
}

} // namespace
} // namespace kelbrin::vorthane
