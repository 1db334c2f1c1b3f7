/*
 * Assembles the fleet from a hull, guns, lights and boosters, and keeps the lights and boosters in
 * the colours of the power level. Each animation name is a look plus a level suffix, so a change
 * of level or of booster state comes down to playing another name. The boosters have two steady
 * looks and a clip that leads into each, and one timer, boosterTransition_, takes them from the
 * clip to the steady look.
 */
#include "Display/Scenes/Sequences/Auxiliary/flyingFleet.h"

#include "Display/Scenes/Stages/powerLevelLooks.h"
#include "Specifications/events.h"
#include "Systems/powerUpSystem.h"
#include "Utilities/lanes.h"

namespace kelbrin::vorthane {
namespace {

using lanes::lane;
using lanes::LAST_VISIBLE_LANE;

constexpr double Y_HULL = 240;
constexpr double Y_BUTTONS = 95;
constexpr double Y_GUNS = 66;
constexpr Point REACTORS[] = {{lane[-1].xCenter + 5.75, 179.5}, {lane[1].xCenter - 3.75, 179.5}};
constexpr Point BOOSTERS[] = {{-97, 222}, {97, 222}, {-16, 317}, {0, 317}, {16, 317}};

constexpr Millis RECOLOUR_DELAY = 200ms;
// Indexed by variantOfLevel, which therefore has to stay within 0 to 2.
constexpr const char* LEVEL_SUFFIXES[] = {"Turbo", "Hyper", "Ultra"};

constexpr char AT_REST[] = "booster";
constexpr char FLARING[] = "boosterFlare";
constexpr char FLARED[] = "boosterFlared";
constexpr char SETTLING[] = "boosterNormalise";

// Lists each look at the three levels: "reactor" gives reactorTurbo, reactorHyper and
// reactorUltra. A name that atPowerLevel can build has to be listed here for the sprite that is to
// play it.
AnimatedSpriteSpecification atEveryLevel(std::initializer_list<std::string> looks) {
    AnimatedSpriteSpecification specification{Sheet::TheFleet, {}};
    for (const std::string& look : looks) {
        for (const char* suffix : LEVEL_SUFFIXES) {
            specification.animationNames.push_back(look + suffix);
        }
    }
    return specification;
}

} // namespace

FlyingFleet::FlyingFleet(Engine& engine, SpriteUtils& spriteUtils, const PowerUpSystem& powerUpSystem)
    : Prop(engine), powerUpSystem_(powerUpSystem) {
    spriteUtils.createSpriteObject(*group(), {Sheet::TheFleet, "fleetBody"})->y = Y_HULL;
    for (int number = -LAST_VISIBLE_LANE; number <= LAST_VISIBLE_LANE; ++number) {
        addLight(spriteUtils, "button", {lane[number].xCenter, Y_BUTTONS});
    }
    for (int number = -LAST_VISIBLE_LANE; number <= LAST_VISIBLE_LANE; ++number) {
        // Lanes are numbered from the middle, frames from 1, so the leftmost lane gets fleetGun1.
        const std::string frame = "fleetGun" + std::to_string(number + LAST_VISIBLE_LANE + 1);
        spriteUtils.createSpriteObject(*group(), {Sheet::TheFleet, frame})->moveTo({lane[number].xCenter, Y_GUNS});
    }
    for (const Point position : REACTORS) {
        addLight(spriteUtils, "reactor", position);
    }
    for (const Point position : BOOSTERS) {
        addBooster(spriteUtils, position);
    }
}

// Colours are applied at once, since the listener hears of later changes and not of the level that
// already holds.
void FlyingFleet::start() {
    applyPowerLevel();
    followPowerLevel();
}

void FlyingFleet::stop() {
    owner().stopListening<PowerLevelChange>();
}

// The subscription goes as well, because a change of level would call play on sprites that are
// meant to stand still.
void FlyingFleet::pause() {
    stop();
    boosterTransition_.pause();
    forEachSprite([](Sprite& sprite) { sprite.pause(); });
}

void FlyingFleet::resume() {
    forEachSprite([](Sprite& sprite) { sprite.play(); });
    boosterTransition_.resume();
    followPowerLevel();
}

void FlyingFleet::toggleBoosters(bool isFlared) {
    // Asking for the state that already holds does nothing, so the clip does not start afresh.
    if (std::exchange(isFlared_, isFlared) == isFlared) {
        return;
    }
    playOnBoosters(isFlared ? FLARING : SETTLING);
    boosterTransition_.cancel();
    // The clip has to be playing already, as its length is read from the first booster's current
    // sequence; the others play the same look. The timer of an earlier toggle is cancelled before
    // this, or it would cut the new clip short.
    boosterTransition_ =
        owner().after(boosters_.front()->sequence().time, [this] { playOnBoosters(isFlared_ ? FLARED : AT_REST); });
}

// If the boosters are flared, they settle through their clip and timer; they do not jump to rest.
void FlyingFleet::restore() {
    stop();
    toggleBoosters(false);
    group()->rotation = 0;
    group()->setScale(1);
}

void FlyingFleet::addLight(SpriteUtils& spriteUtils, const std::string& look, Point position) {
    lights_.push_back({spriteUtils.createAnimatedSpriteObject(*group(), atEveryLevel({look})), look});
    lights_.back().sprite->moveTo(position);
}

void FlyingFleet::addBooster(SpriteUtils& spriteUtils, Point position) {
    boosters_.push_back(
        spriteUtils.createAnimatedSpriteObject(*group(), atEveryLevel({AT_REST, FLARING, FLARED, SETTLING})));
    boosters_.back()->moveTo(position);
}

void FlyingFleet::followPowerLevel() {
    // The level is read when the delay is over, not when the event arrives, so two quick changes
    // both end in the latest colours.
    owner().listen<PowerLevelChange>([this] { owner().after(RECOLOUR_DELAY, [this] { applyPowerLevel(); }); });
}

void FlyingFleet::applyPowerLevel() {
    for (const Light& light : lights_) {
        light.sprite->play(atPowerLevel(light.look));
    }
    // The boosters go straight to their steady look in the new colour. Without the cancel, the
    // timer of the clip cut off here would start that look a second time.
    boosterTransition_.cancel();
    playOnBoosters(isFlared_ ? FLARED : AT_REST);
}

void FlyingFleet::playOnBoosters(const std::string& look) {
    for (const auto& booster : boosters_) {
        booster->play(atPowerLevel(look));
    }
}

void FlyingFleet::forEachSprite(const std::function<void(Sprite&)>& act) {
    for (const Light& light : lights_) {
        act(*light.sprite);
    }
    for (const auto& booster : boosters_) {
        act(*booster);
    }
}

std::string FlyingFleet::atPowerLevel(const std::string& look) const {
    return look + LEVEL_SUFFIXES[variantOfLevel(powerUpSystem_.powerLevel())];
}

} // namespace kelbrin::vorthane
