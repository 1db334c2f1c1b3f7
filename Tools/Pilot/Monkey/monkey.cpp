/*
 * Plays one launch in turns: look at the screen, let the watchdog judge it, note it down, then
 * fight or browse. Touches are only queued during a turn and land as ticks pass, which happens
 * through the callback handed to the player. Stretches of roaming alternate with errands. Sights,
 * touch counts and finished errands go into Memory, so a later launch carries on from them.
 */
#include "Pilot/Monkey/monkey.h"

#include "Support/onScreen.h"

#include <fmt/core.h>

namespace kelbrin::vorthane::pilot {
namespace {

constexpr int LONGEST_TURN_TICKS = 30;
constexpr Millis FIGHTING_TURN = 1s;
constexpr int ROAMING_TURNS = 120;
// Either side of the time within which the menus refuse a second touch.
constexpr int LONGEST_TICKS_BETWEEN_TWO_FINGERS = 9;
constexpr int MOST_TOUCHES_IN_A_FLAIL = 5;

// On average one suspension in 40 seconds of ticks.
constexpr double SUSPENDS_PER_TICK = 1.0 / (40 * TICKS_PER_SECOND);
// Each of these is a share of turns.
constexpr double PAUSING_ON_AN_ERRAND = 0.005;
constexpr double PAUSING_ELSEWHERE = 0.08;
constexpr double FLAILING_IN_A_FIGHT = 0.03;
constexpr double FOLLOWING_SIGNPOSTS = 0.85;
constexpr double FLAILING_IN_MENUS = 0.15;
constexpr double USING_TWO_FINGERS = 0.25;
constexpr double GIVING_UP_WHEN_DEAD = 0.05;

} // namespace

template <class Event>
void Monkey::countEvery(int& count) {
    // The listener holds a reference to the counter, so the counter must outlive it. Those in
    // Memory belong to the caller, not to the monkey.
    owner_.listen<Event>([&count] { ++count; });
}

// The callback uses the paws, which are built after the player, so no tick may run during
// construction.
Monkey::Monkey(Cockpit& cockpit, Memory& memory, std::uint64_t seed)
    : engine_(cockpit.engine), core_(cockpit.game.core), memory_(memory), player_(engine_, seed, [this] { tick(); }),
      watchdog_(cockpit.game, cockpit.host, memory.footprint), roamingTurnsLeft_(ROAMING_TURNS) {
    countEvery<StageDidStart>(memory_.stagesStarted);
    countEvery<StageWin>(memory_.wins);
    countEvery<StageProvisionallyLoseEnded>(memory_.deaths);
    countEvery<StageRevive>(memory_.revivals);
    countEvery<StageRestart>(memory_.restarts);
    countEvery<StagePause>(memory_.pauses);
    countEvery<ApplicationSuspend>(memory_.suspends);
}

void Monkey::playFor(Millis time) {
    // The end is checked between turns only, so the last turn may run past it.
    for (const Millis end = engine_.clock.now() + time; engine_.clock.now() < end;) {
        takeTurn();
    }
}

void Monkey::tick() {
    // Touches go first, so that the engine's tick already finds them.
    paws_.advance();
    if (chance(SUSPENDS_PER_TICK)) {
        engine_.suspend();
        engine_.resume();
    }
    engine_.tick();
}

void Monkey::takeTurn() {
    const Look look = lookAt(engine_);
    watchdog_.check(look.screen);
    note(look);
    if (look.screen == screens::PLAY) {
        play();
    } else {
        // Leaving play ends the fight, and held fingers must not carry over into a menu.
        isFighting_ = false;
        player_.fingers.liftAll();
        browse(look.screen);
    }
    // A fight has already used up time. Any other turn must wait at least one tick, or the clock
    // that ends playFor would stand still.
    if (!isFighting_) {
        player_.waitTicks(player_.random.between(1, LONGEST_TURN_TICKS));
    }
}

void Monkey::note(const Look& look) {
    memory_.seen.emplace(look.screen);
    if (look.boss) {
        memory_.seen.emplace(*look.boss);
    }
    if (look.screen == screens::PLAY) {
        memory_.seen.insert(nameOfProfile(core_.globals.PROFILE_ID_LAYERS));
    }

    // The number comes from Memory and grows only when an errand ends, so a launch that stops
    // midway through the tour leaves the same errand to the next.
    if (!errand_ && roamingTurnsLeft_ <= 0) {
        errand_ = Errand::number(memory_.errandsDone, core_.gameStructure, player_.random);
    }
    const bool hasWon = look.screen == screens::STAGE_CLEAR && isAtErrandsStage();
    // One that is out to win often tries again.
    const bool givesUp = look.screen == screens::DEATH && errand_ && !errand_->mustBeWon &&
                         (errand_->temper != Temper::Win || chance(GIVING_UP_WHEN_DEAD));
    // On the death screen an errand to flail or idle ends at once, one to win in about 5% of
    // turns, and one that must be won not at all.
    if (hasWon || givesUp) {
        errand_.reset();
        ++memory_.errandsDone;
        roamingTurnsLeft_ = ROAMING_TURNS;
    }
}

void Monkey::play() {
    const Temper temper = isAtErrandsStage() ? errand_->temper : Temper::Flail;
    const DisplayObject* const menuButton = findNamed(engine_.display, "menuButton");
    if (menuButton && chance(isAtErrandsStage() ? PAUSING_ON_AN_ERRAND : PAUSING_ELSEWHERE)) {
        paws_.tap(menuButton->contentBounds().centre());
    }
    if (temper == Temper::Flail || (temper == Temper::Win && chance(FLAILING_IN_A_FIGHT))) {
        std::vector<Point> guns = targets();
        // Pausing has its own share of turns, so aimed touches leave the button out. Touches that
        // land anywhere may still hit it.
        if (menuButton) {
            std::erase(guns, menuButton->contentBounds().centre());
        }
        flail(guns);
    }
    if (temper == Temper::Win && !isFighting_ && Eyes{}.findGuns(engine_.display)) {
        fighter_.waitForGuns(errand_->stage.modeName);
        isFighting_ = true;
    }
    // The fighter runs only while a fight is on and the errand still asks for a win. When it
    // returns true the fight is over.
    isFighting_ = isFighting_ && temper == Temper::Win && !fighter_.fight(FIGHTING_TURN);
}

void Monkey::browse(std::string_view screen) {
    if (errand_ && chance(FOLLOWING_SIGNPOSTS) && followSignpost()) {
        return;
    }
    const std::vector<Point> buttons = targets();
    if (buttons.empty() || chance(FLAILING_IN_MENUS)) {
        flail(buttons);
        return;
    }
    // Only these taps use up roaming; signposts and flails are free. The count can fall below zero
    // during an errand, and is set afresh when that ends.
    --roamingTurnsLeft_;
    paws_.tap(leastTouched(screen, buttons));
    if (chance(USING_TWO_FINGERS)) {
        paws_.tap(player_.random.oneOf(buttons), player_.random.between(0, LONGEST_TICKS_BETWEEN_TWO_FINGERS));
    }
}

bool Monkey::followSignpost() {
    const std::string scene = engine_.scenes.currentName().value_or("");
    for (const std::string& line : errand_->signposts(scene, core_.globals.PROFILE_ID_LAYERS)) {
        // The first line on show is taken. If none is, browse goes on to roam.
        if (const Text* text = findText(engine_.display, line)) {
            paws_.tap(text->contentBounds().centre());
            return true;
        }
    }
    return false;
}

Point Monkey::leastTouched(std::string_view screen, const std::vector<Point>& targets) {
    // Looking up a new key creates it with 0, so an untouched place counts as least touched.
    // Rounding gives a button one key despite tiny shifts.
    const auto timesTouched = [&](Point place) -> int& {
        return memory_.timesTouched[fmt::format("{} {:.0f} {:.0f}", screen, place.x, place.y)];
    };
    // Of a few picked by chance: always taking the very least would go round in circles.
    Point choice = player_.random.oneOf(targets);
    // With 4 targets there are 5 draws in all, so if they are even, a given target is missed about
    // 24% of the time (0.75 to the fifth). The targets must not be empty, which browse sees to.
    for (std::size_t pick = 0; pick < targets.size(); ++pick) {
        const Point other = player_.random.oneOf(targets);
        choice = timesTouched(other) < timesTouched(choice) ? other : choice;
    }
    ++timesTouched(choice);
    return choice;
}

void Monkey::flail(const std::vector<Point>& targets) {
    Random& random = player_.random;
    for (int touches = random.between(1, MOST_TOUCHES_IN_A_FLAIL); touches > 0; --touches) {
        // About half the touches land anywhere, even when there are targets.
        const Point point = targets.empty() || random.coinFlip() ? paws_.anywhere() : random.oneOf(targets);
        paws_.doAnythingAt(point, random.between(0, LONGEST_TURN_TICKS));
    }
}

std::vector<Point> Monkey::targets() const {
    std::vector<Point> points;
    forEachShown(engine_.display.everything(), [&](const DisplayObject& object) {
        if (object.listensToTouches()) {
            points.push_back(object.contentBounds().centre());
        }
    });
    return points;
}

bool Monkey::isAtErrandsStage() const {
    // Without a current scene the comparison is simply false.
    return errand_ && engine_.scenes.currentName() == errand_->stage.text();
}

} // namespace kelbrin::vorthane::pilot
