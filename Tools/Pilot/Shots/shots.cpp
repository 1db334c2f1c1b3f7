// A tour of the game that saves a picture of every screen, sequence step and boss phase, and of busy play.
#include "Display/Scenes/Menus/menuPaths.h"
#include "Pilot/Shots/studio.h"
#include "Pilot/commands.h"
#include "Pilot/report.h"
#include "Support/onScreen.h"

#include <algorithm>
#include <cctype>

namespace kelbrin::vorthane::pilot {
namespace {

// Needs a studio that has just been built. The two splash pictures go by the clock alone, after
// 100 ms and 250 ms of waiting, while the title is known by its START. Ends on the main menu.
void launch(Studio& studio) {
    studio.player.wait(100ms);
    studio.picture("splash-first");
    studio.player.wait(150ms);
    studio.picture("splash-second");
    studio.pictureOf("title", "START", 2s);
    studio.pictureBehind("main-menu", "START");
}

// Starts and ends on the main menu. Each BACK matters, because the next line is chosen from the
// menu that it returns to.
void optionsAndAbout(Studio& studio) {
    const auto visit = [&](std::string_view name, std::string_view line) {
        studio.pictureBehind(name, line);
        studio.navigator.choose("BACK");
    };
    studio.pictureBehind("options", "OPTIONS");
    visit("sound", "SOUND");
    visit("performance", "PERFORMANCE");
    studio.navigator.choose("BACK");
    studio.pictureBehind("about", "ABOUT");
    visit("web-page", "KELBRIN");
    visit("credits", "VIEW CREDITS");
    studio.navigator.choose("BACK");
}

// Starts from the main menu and ends in the next stage's descent, where `win` takes over.
void training(Studio& studio) {
    studio.navigator.choose("START");
    // Taken as soon as the tap has ended, since `choose` does not wait for what the tap leads to.
    studio.picture("load-flash");
    studio.player.wait(1500ms);
    studio.picture("load-fly-up");
    studio.pictureOf("load-descent", "TRAINING");
    studio.fighter.waitForGuns("EASY");
    for (const std::string hint : {"hintTap", "hintPod", "hintArrow"}) {
        studio.fightUntil([&] { return studio.countSprites(hint) > 0; });
        studio.picture("training-" + hint);
    }
    // The result is not looked at: if no win follows, `passWinSequence` throws once its patience
    // is spent.
    studio.fighter.fight(10min);
    studio.navigator.passWinSequence();
}

// Play must be under way, because `pause` looks for the menu button just once and throws if it is
// not there.
void leaveStage(Studio& studio) {
    studio.navigator.pause();
    studio.navigator.choose("EXIT");
}

// Takes up the stage that `training` ended in. It goes through the win sequence step by step, to
// picture the screens that `passWinSequence` would tap past, and ends in the next descent.
void win(Studio& studio) {
    studio.fighter.waitForGuns("EASY");
    studio.pictureBusiestMoment("play-easy");
    studio.pictureOf("win-stage-clear", "STAGE CLEAR");
    studio.pictureOf("win-tally", "STAGE TOTAL", 1s);
    studio.pictureOf("win-star-award", "EASY LEVEL 01 STAGE 01", 1500ms);
    studio.player.wait(3s);
    studio.picture("win-stars");
    studio.pictureOf("win-high-score", "HIGH");
    studio.pictureOf("win-rank", "1st!");
    studio.pictureOf("win-initials", "SAVE");
    studio.pictureBehind("win-share", "SAVE");
    // The tap goes 130 to the right of the middle of the text, so `choose`, which taps the middle,
    // would not do. The wait for CANCEL then shows that the tap had its effect.
    studio.navigator.tap(findText(studio.player.display(), "YOUR")->contentBounds().centre() + Point{130, 0});
    studio.pictureOf("win-message", "CANCEL");
    studio.pictureBehind("win-message-alert", "SEND");
    // The alert has to be closed before the message under it can be cancelled, and only then is
    // SKIP waited for.
    studio.navigator.choose("OK");
    studio.navigator.choose("CANCEL");
    studio.pictureBehind("win-try-next-stage", "SKIP");
    studio.navigator.choose("CONTINUE");
    studio.pictureOf("win-descent", "STAGE 02");
}

// Starts in the descent that `win` ends on. After the pause the pilot no longer steers, and leaves
// the ship to be hit.
void death(Studio& studio) {
    studio.fighter.waitForGuns("EASY");
    studio.fighter.fight(30s);
    studio.navigator.pause();
    studio.picture("pause");
    studio.navigator.choose("RESUME");
    // Passes time without the fighter, looking every 250 ms, for 10 minutes at most. If nothing
    // explodes by then, the wait for "!DEAD!" is what throws.
    for (Millis waited{}; waited < 10min && studio.countSprites("fleetExplosion") == 0; waited += 250ms) {
        studio.player.wait(250ms);
    }
    studio.player.wait(400ms);
    studio.picture("death-explosions");
    studio.pictureOf("death", "!DEAD!", 2s);
    studio.pictureBehind("death-high-score", "CONTINUE");
    studio.pictureOf("death-rank", "1st!");
    studio.pictureOf("death-initials", "SAVE");
    studio.pictureBehind("death-continue", "SAVE");
    studio.pictureBehind("revival", "USE CREDIT");
    // The revived ship must be back in play before `leaveStage` can pause.
    studio.player.wait(4s);
    leaveStage(studio);
}

void stageLists(Studio& studio) {
    studio.pictureBehind("level-list", "EASY");
    studio.pictureBehind("stage-list", "LEVEL 01");
    studio.pictureBehind("stage-start", "STAGE 01");
    studio.pictureBehind("high-scores", "LOCAL HIGH SCORES");
    // Goes back through however many menus are open, since `busyPlay` has to start from the main
    // menu.
    while (studio.navigator.shows("BACK")) {
        studio.navigator.choose("BACK");
    }
}

// Either outcome will do, as both branches end on the main menu. A death is followed by turning
// down the offer to continue. A win runs on into the next stage, which can be left only once it is
// in play.
void busyPlay(Studio& studio, std::string_view name, const StageKey& stage) {
    studio.startFight(stage);
    studio.pictureBusiestMoment(name);
    if (studio.navigator.waitFor({"STAGE CLEAR", "!DEAD!"}) == "!DEAD!") {
        studio.navigator.passDeathScreens();
        studio.navigator.choose("GO TO MENU");
    } else {
        studio.navigator.passWinSequence();
        studio.fighter.waitForGuns(stage.modeName);
        leaveStage(studio);
    }
}

// Each phase is known by what the boss shows in it.
void pictureWhenShown(Studio& studio, std::string_view name, std::string_view animation,
                      Stance stance = Stance::Attack) {
    // The test comes before any fighting, so a sprite left over from an earlier phase would meet
    // it at once. Callers that look for the same sprite twice must first let the old ones go.
    studio.fightUntil([&] { return studio.countSprites(animation) > 0; }, stance);
    studio.fighter.fight(600ms, stance);
    studio.picture(name);
}

// Five pictures of one fight, with the stance held at Defend until the fourth is taken.
void spinner(Studio& studio) {
    constexpr double BETWEEN_ITS_ROWS = 144;
    // Under fire it would skip to its last phase.
    constexpr Stance STANCE = Stance::Defend;
    studio.startFight({"EASY", "LEVEL 01", "BOSS"});
    pictureWhenShown(studio, "spinner-1", "eBullet", STANCE);
    pictureWhenShown(studio, "spinner-2", "spinningMissile", STANCE);
    // The sprite is read again at each look, so it must live on while the fight is waited out.
    const Sprite& body = *findSprites(studio.player.display(), "spinningBody").at(0);
    // Phase 4 is known by the same missiles as phase 2. Waiting until none is left keeps the old
    // ones from passing for the new.
    studio.fightUntil([&] { return body.y < BETWEEN_ITS_ROWS && studio.countSprites("spinningMissile") == 0; }, STANCE);
    pictureWhenShown(studio, "spinner-3", "eBulletPink", STANCE);
    pictureWhenShown(studio, "spinner-4", "spinningMissile", STANCE);
    // Attacks from here on, as there is no later phase left to picture.
    studio.fightUntil([&] { return studio.countSprites("spinningBody") == 0; });
    studio.player.wait(300ms);
    studio.picture("spinner-defeat");
    leaveStage(studio);
}

// The pictures of the harder modes' bosses are named after the mode.
std::string inMode(std::string mode, std::string_view name) {
    if (mode == "EASY") {
        return std::string{name};
    }
    // "NORMAL" and "twins-1" give "normal-twins-1". The letter is taken as unsigned because
    // std::tolower is undefined for negative values.
    std::ranges::transform(mode, mode.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return mode + "-" + std::string{name};
}

void twins(Studio& studio, const std::string& mode) {
    studio.startFight({mode, "LEVEL 02", "BOSS"});
    pictureWhenShown(studio, inMode(mode, "twins-1"), "twinBlueMine", Stance::Defend);
    pictureWhenShown(studio, inMode(mode, "twins-2"), "eBullet");
    // Waits for exactly one of the two to be left. Should both go between two looks, the sum falls
    // from 2 to 0 and `fightUntil` ends by throwing.
    studio.fightUntil([&] { return studio.countSprites("twinYellowF") + studio.countSprites("twinBlueF") == 1; });
    // The last phase is known by "eBullet", as the one before it was, so older bullets get 5 s to
    // clear.
    studio.fighter.fight(5s, Stance::Defend);
    pictureWhenShown(studio, inMode(mode, "twins-3"), "eBullet", Stance::Defend);
    leaveStage(studio);
}

// Only the EASY fight is won, which leads on to the end of that mode.
void satelliteShip(Studio& studio, const std::string& mode) {
    studio.startFight({mode, "LEVEL 03", "BOSS"});
    pictureWhenShown(studio, inMode(mode, "satellite-ship-1"), "eBullet", Stance::Defend);
    pictureWhenShown(studio, inMode(mode, "satellite-ship-2"), "satBossBigMissile");
    studio.fightUntil([&] { return studio.countSprites("satBossSatellite") == 0; });
    // Big missiles mark both this phase and the last, hence 4 s of defence in between.
    studio.fighter.fight(4s, Stance::Defend);
    pictureWhenShown(studio, inMode(mode, "satellite-ship-3"), "satBossBigMissile", Stance::Defend);
    if (mode == "EASY") {
        studio.fighter.fight(10min);
    } else {
        leaveStage(studio);
    }
}

// Carries on from the EASY `satelliteShip`, which returns without leaving its stage. Moments
// without a text of their own are reached by waiting a set time after the last text. Ends on the
// main menu.
void modeEnd(Studio& studio) {
    studio.navigator.choose("SAVE");
    studio.navigator.choose("SKIP");
    studio.pictureOf("mode-end-ascent", "YOU'RE AMAZING!", 2500ms);
    studio.player.wait(9s);
    studio.picture("mode-end-saved");
    studio.pictureOf("mode-end-peace", "PEACE", 5s);
    studio.player.wait(3s);
    studio.picture("mode-end-dive");
    studio.pictureOf("mode-end-thanks", "THANKS FOR PLAYING!");
    studio.navigator.leaveTitlePage();
}

// No other screen leads to these two, so they alone are called up by an event.
void shop(Studio& studio) {
    const auto show = [&](const char* screen, SceneParameters parameters) {
        studio.cockpit.engine.events.send(MenuShow{screen, screen, std::move(parameters)});
    };
    show(menuPaths::SHOP_MENU, {});
    studio.pictureOf("shop-alert", "OK");
    studio.pictureBehind("shop", "OK");
    // The product is made up here, so the screen has something to offer without any choice in the
    // shop.
    show(menuPaths::BUY_MENU, {.validProduct = Product{.description = "BUY 20 FOR 0.99"}});
    studio.pictureOf("buy", "BUY");
}

} // namespace

bool shots(CommandLine& commandLine) {
    const std::string folder = commandLine.takeOperand("folder");
    const std::uint64_t seed = commandLine.takeSeed();
    // Checked before the studio is built, so that a mistyped command neither creates the folder
    // nor launches the game.
    commandLine.expectNoMore();

    // One game serves the whole tour, so the order below counts: each part starts on the screen
    // where the one before it stopped.
    Studio studio{folder, seed};
    launch(studio);
    optionsAndAbout(studio);
    training(studio);
    win(studio);
    death(studio);
    stageLists(studio);
    busyPlay(studio, "play-normal", {"NORMAL", "LEVEL 03", "STAGE 03"});
    busyPlay(studio, "play-extreme", {"EXTREME", "LEVEL 03", "STAGE 05"});
    for (const char* mode : {"NORMAL", "EXTREME"}) {
        twins(studio, mode);
        satelliteShip(studio, mode);
    }
    spinner(studio);
    twins(studio, "EASY");
    // Comes last of the bosses, because it leaves the game in the win sequence that `modeEnd`
    // needs.
    satelliteShip(studio, "EASY");
    modeEnd(studio);
    shop(studio);
    print({{"shots", studio.picturesTaken()}});
    // Reaching the end is the whole test; a screen or phase that never comes has thrown by now.
    return true;
}

} // namespace kelbrin::vorthane::pilot
