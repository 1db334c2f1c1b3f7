/*
 * Plays the full ending on four parallax belts, a planet and a page of words. prepare starts
 * reading the formations, and each one that arrives gets its belt; the last of them releases the
 * translations event. play then follows the win sequence's ascent, brings the fleet home, fades
 * the scene and hands over to thankAndLeave. The slot table, the layers and the belts share one
 * order, so an index into one fits the others.
 */
#include "Display/Scenes/Sequences/ModeEnd/modeEndWorker.h"

#include "Display/Scenes/Sequences/displayCache.h"
#include "Display/Scenes/Stages/Formations/tiledTranslationUtils.h"
#include "Specifications/events.h"
#include "Systems/GameLoop/gameLoopFactory.h"
#include "Utilities/graphicsUtils.h"

namespace kelbrin::vorthane {
namespace {

// One parallax layer. The first three fields go to the tiled translation, while finalSpeed is used
// in approachPlanet alone.
struct Slot {
    const char* formation;
    double millisecondsPerTiledRow;
    const char* tint;
    // The share of the TURBO speed that is left when the planet has arrived.
    double finalSpeed;
};

// clang-format off
constexpr Slot SLOTS[] = {
    {"Assets.TiledFormations.Stars.starsB1",                        7000, "#ffffff", 8.0 / 14},
    {"Assets.TiledFormations.SpaceMist.spaceMist01WideSubstituted", 5000, "#0F0032", 7.0 / 12},
    {"Assets.TiledFormations.Stars.starsF1",                        3500, "#ffffff", 5.0 / 10},
    {"Assets.TiledFormations.SpaceMist.spaceMist02WideSubstituted", 2500, "#00003C", 4.0 / 8},
};
// clang-format on

constexpr char HALO_TINT[] = "#3800ff";
constexpr double PLANET_SCALE = 1.8;
constexpr double PLANET_CLEARANCE = 20;
constexpr double Y_PLANET_ARRIVED = 710;
constexpr Millis PLANET_TIME_PER_ROW = 1800ms;

constexpr double WORDS_SIZE = 42;
constexpr double Y_YOU_SAVED = 180;
constexpr double Y_EVERYONE = 230;
// The planet hides the words by then.
constexpr double SHARE_OF_APPROACH_BEFORE_PEACE = 0.4;

// Upside down, this leaves the muzzles just out of sight.
constexpr double FLEET_DEPTH_BELOW_TOP = 64;
constexpr double Y_FLEET_LANDED = 400;
constexpr double FLEET_SCALE_LANDED = 0.005;
// Each share is the part of the dive its tween runs for. The rest becomes the tween's delay, so
// the fleet starts to move before it starts to shrink.
constexpr double SHARE_OF_DIVE_MOVING = 0.85;
constexpr double SHARE_OF_DIVE_SHRINKING = 0.75;

constexpr Millis PAUSE_BEFORE_APPROACH = 3000ms;
// comeHome subtracts this from the length of the approach, so the approach has to last longer than
// this for the dive to have a positive length.
constexpr Millis TIME_FROM_APPROACH_TO_DIVE = 11000ms;
constexpr Millis PAUSE_BEFORE_FADE = 2000ms;
constexpr TweenTarget FADE{.time = 2000ms, .alpha = 0};
constexpr Millis TIME_FROM_FADE_TO_THANKS = 3000ms;

} // namespace

// The base is constructed before the members, so textColour() is already valid for words_. belts_
// starts with one null pointer per slot, which is how startBelt tells what is still to come.
ModeEndWorker::ModeEndWorker(const SequenceContext& context, const ModeEndServices& services)
    : ModeEnding(context), services_(services), gameLoop_(services.gameLoopFactory.create()), belts_(std::size(SLOTS)),
      words_(context, textColour()) {}

std::vector<TiledFormationDetails> ModeEndWorker::formations() {
    std::vector<TiledFormationDetails> formations;
    for (const Slot& slot : SLOTS) {
        formations.push_back({slot.formation, slot.millisecondsPerTiledRow, slot.tint});
    }
    return formations;
}

void ModeEndWorker::prepare(Group& view) {
    // Layer indices count from 1, and startBelt takes the 1 off again to reach the vectors.
    for (int index = 1; const TiledFormationDetails& details : formations()) {
        layers_.push_back({index++, details, view.addGroup(), *gameLoop_});
        services_.tiledTranslationUtils.translateTiledTableAsynchronously(owner(), layers_.back());
    }
    owner().listen<TiledTranslationComplete>([this](const auto& translation) { startBelt(translation); });
    addPlanet();
    // Sent without waiting for the formations; startBelt sends the other ready event once they are
    // all in place.
    owner().send(ReadyToReallyActivate_activate{});
}

void ModeEndWorker::deactivate() {
    gameLoop_->deactivate();
    for (const auto& belt : belts_) {
        // A belt is still null if the scene is left before its formation has been read.
        if (belt) {
            belt->deactivate(false);
        }
    }
    words_.close();
    // The base ends the owner, and with it the running play, so it comes after the belts and the
    // words have been dealt with.
    ModeEnding::deactivate();
}

void ModeEndWorker::addPlanet() {
    SpriteUtils& spriteUtils = services_.spriteUtils;
    planet_ = owner().own(context().transitionLayer.addGroup());
    const auto globe = planet_->addGroup();
    spriteUtils.createSpriteObject(*globe, {Sheet::Planets1, "haloWhite_1000"})->color =
        graphicsUtils::convertHexColorToRgbColor(HALO_TINT);
    const auto continents = spriteUtils.createSpriteObject(*globe, {Sheet::Planets2, "continentsBlueGreenWhite_1000"});
    spriteUtils.createSpriteObject(*globe, {Sheet::Planets2, "shadow_1000"});

    const Rect screen = context().visibleArea();
    // The planet grows with the screen's width: 1.8 at the content width, 2.25 on a screen a
    // quarter wider.
    const double scale = PLANET_SCALE * screen.width / CONTENT_WIDTH;
    globe->setScale(scale);
    // The globe is offset inside planet_, so that its lower edge starts 20 units above the screen
    // while the group itself can be tweened. With a height of 400 and a scale of 1.8 the offset is
    // top - 20 - 360.
    globe->y = screen.top - PLANET_CLEARANCE - continents->height() * scale / 2;
}

void ModeEndWorker::startBelt(const TiledTranslationComplete& translation) {
    const std::size_t index = translation.tiledLayerIndex - 1;
    auto& belt = belts_.at(index);
    belt =
        std::make_shared<ParallaxConveyerBelt>(owner(), context().powerUpSystem, layers_[index], translation.formation);
    belt->activate();
    // The belts start at full warp with no run-up, to match the flight that is under way when the
    // scene appears.
    belt->turnWarpOnInDuration(0ms);
    belt->show();

    // Formations may arrive in any order, so the missing belts are counted instead of looking at
    // the index. Once none is missing, listening stops and later translations start nothing here.
    if (std::ranges::count(belts_, nullptr) == 0) {
        owner().stopListening<TiledTranslationComplete>();
        owner().send(ReadyToReallyActivate_translations{});
    }
}

Task ModeEndWorker::play() {
    gameLoop_->activate();
    words_.addText("YOU SAVED", Y_YOU_SAVED, WORDS_SIZE);
    words_.addText("EVERYONE", Y_EVERYONE, WORDS_SIZE);
    // The fleet uncovers them as it climbs, and the planet passes in front of them.
    words_.group()->toBack();

    // The ascent's own duration is used to slow the belts, so they leave the warp while the fleet
    // climbs.
    const BeginAscent ascent = co_await owner().next<BeginAscent>();
    for (const auto& belt : belts_) {
        belt->turnWarpOffInDuration(ascent.time);
    }
    co_await owner().next<EndAscent>();
    co_await comeHome();
    co_await owner().after(PAUSE_BEFORE_FADE);
    co_await fadeAway();
    co_await thankAndLeave();
}

Task ModeEndWorker::comeHome() {
    // The loan lasts as long as this coroutine, so the fleet goes back as soon as it has shrunk
    // into the planet.
    const Loan<FlyingFleet> fleet = context().displayCache.borrowInto<FlyingFleet>(context().transitionLayer);
    fleet->group()->y = context().visibleArea().top + FLEET_DEPTH_BELOW_TOP;
    fleet->group()->rotation = 180;
    fleet->start();
    fleet->show();
    co_await owner().after(PAUSE_BEFORE_APPROACH);

    // The time follows from the distance, at 1800 ms a tiled row. If the arrival point were at 710
    // with 71 pixels a row, that would be 10 rows and an approach of 18000 ms, leaving 18000 -
    // 11000 = 7000 ms for the dive.
    const double rows = context().onScreen(Y_PLANET_ARRIVED) / TILED_LAYERS[0].VERTICAL_PIXELS_PER_TILED_ROW;
    const Millis approach = rows * PLANET_TIME_PER_ROW;
    approachPlanet(approach);
    co_await owner().after(TIME_FROM_APPROACH_TO_DIVE);

    // Both end together with the approach.
    const Millis dive = approach - TIME_FROM_APPROACH_TO_DIVE;
    // In each of the two tweens delay and time add up to the whole dive. For a dive of 7000 ms the
    // plunge waits 1050 ms and runs 5950, and the shrinking waits 1750 ms and runs 5250.
    const TweenTarget plunge{.time = dive * SHARE_OF_DIVE_MOVING,
                             .delay = dive * (1 - SHARE_OF_DIVE_MOVING),
                             .y = context().onScreen(Y_FLEET_LANDED),
                             .easing = easing::inOutExpo};
    const TweenTarget shrink{.time = dive * SHARE_OF_DIVE_SHRINKING,
                             .delay = dive * (1 - SHARE_OF_DIVE_SHRINKING),
                             .xScale = FLEET_SCALE_LANDED,
                             .yScale = FLEET_SCALE_LANDED,
                             .easing = easing::outQuad};
    owner().tween(fleet->group(), plunge);
    // Waiting for one tween is enough, as both end at the same moment.
    co_await owner().tween(fleet->group(), shrink);
}

// Sets the planet, the belts and the change of words going and returns at once; comeHome does the
// waiting.
void ModeEndWorker::approachPlanet(Millis duration) {
    owner().tween(planet_, {.time = duration, .y = context().onScreen(Y_PLANET_ARRIVED), .easing = easing::outQuad});

    const double turbo = services_.gameConstants.POWER_UP_SYSTEM_SPEED_UP_FACTOR_TURBO;
    for (std::size_t index = 0; index < belts_.size(); ++index) {
        // The third belt, for instance, ends at 5 / 10, half the turbo speed.
        belts_[index]->turnWarpOffInDuration(duration, turbo, turbo * SLOTS[index].finalSpeed);
    }
    // For an approach of 18000 ms the words change after 7200 ms. The page stays the same, so the
    // new word keeps its place at the back and fadeAway can fade it with the rest.
    owner().after(duration * SHARE_OF_APPROACH_BEFORE_PEACE, [this] {
        words_.group()->removeChildren();
        words_.addText("PEACE", Y_CLOSING_WORDS, WORDS_SIZE);
    });
}

Task ModeEndWorker::fadeAway() {
    owner().tween(words_.group(), FADE);
    owner().tween(planet_, FADE);
    for (const TiledLayer& layer : layers_) {
        owner().tween(layer.displayLayer, FADE);
    }
    // The fades take 2000 ms, so everything has been invisible for a second when the words and the
    // planet are removed.
    co_await owner().after(TIME_FROM_FADE_TO_THANKS);
    words_.close();
    planet_.remove();
}

} // namespace kelbrin::vorthane
