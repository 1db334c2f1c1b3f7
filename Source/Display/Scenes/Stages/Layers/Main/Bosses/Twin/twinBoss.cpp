/*
 * Runs one twin: hangs its sprites on the hidden body, sorts hits between thorax and body, and
 * sends word when something falls. Thorax hits go to the pool in TwinBosses, which calls
 * destroyThorax on both twins when it is spent; only then does a body lose hit points. A spent
 * body starts explode, which ends this twin and either sends the survivor a PhaseProgression or
 * tells the pair that both are gone.
 */
#include "Display/Scenes/Stages/Layers/Main/Bosses/Twin/twinBoss.h"

#include "Display/Scenes/Stages/Layers/Main/Bosses/Twin/twinBosses.h"
#include "Display/Scenes/Stages/Layers/Main/Bosses/bossFactory.h"
#include "Display/Scenes/Stages/Layers/Main/Enemies/Pods/pod.h"

#include <cmath>

namespace kelbrin::vorthane {
namespace {

struct Look {
    std::string_view flames;
    std::string_view thorax;
    double initialRotation;
};

// By colour.
constexpr Look LOOKS[] = {{"twinYellowFlames", "twinYellowPod", -180}, {"twinBlueFlames", "twinBluePod", 180}};
constexpr std::string_view DOORS = "twinPodDoors";

constexpr double INITIAL_Y = -100;
constexpr double THORAX_BELOW_BODY = 44;
constexpr double DOORS_BEYOND_THORAX_HEIGHT = 2;
constexpr double PODS_BELOW_BODY = 30;
constexpr double BOOST_FACTOR = 0.4;
constexpr Millis DESTRUCTION_TIME = 616ms;

} // namespace

TwinBoss::TwinBoss(StageContext& context, int row, TwinColour colour, TwinBosses& pair)
    : Boss(context, row, Sheet::SpinningAndTwinBosses, SoundEffect::bossTwinsArrive), myParent_(pair), colour_(colour),
      data_(twinBossData(ByMode{context.gameConstants.GAMING_MODE}, colour)),
      bodyHitPoints_(criticalAtOneThird(data_.body)), thoraxHitPoints_(criticalAtOneThird(data_.thorax)) {}

// In EASY a body of 50 becomes 50 + 50 * 0.4 = 70. The critical level is rounded up to a whole
// number.
void TwinBoss::boostBodyHitPoints() {
    bodyHitPoints_ = criticalAtOneThird(data_.body + data_.body * BOOST_FACTOR);
    bodyHitPoints_.criticalLevel = std::ceil(bodyHitPoints_.criticalLevel);
}

void TwinBoss::assembleBoss() {
    const Look& look = LOOKS[static_cast<std::size_t>(colour_)];
    // Each sprite goes on top of the one before, so the flames cover the thorax, and the thorax
    // its doors.
    doors_ = inject(addSprite(DOORS), thoraxHitPoints_).sprite;
    thorax_ = inject(addSprite(look.thorax), thoraxHitPoints_).sprite;
    bossBody_ = inject(addSprite(look.flames), bodyHitPoints_).sprite;

    const PhaseRecord& first = data_.phases.front().movement;
    body()->moveTo({first.xOf(first.startIndex), INITIAL_Y});
    body()->rotation = look.initialRotation;
}

void TwinBoss::initiatePhase(int phaseNumber) {
    timers().listen<PhaseProgression>([this](const PhaseProgression& event) { handlePhaseProgression(event); });
    behaviour_.start(phaseNumber);
}

void TwinBoss::onGameLoopEnterFrame() {
    followBody(*bossBody_);
    if (hasThorax()) {
        // Only the place is copied, not the rotation, so both hang below a body that is upside
        // down.
        thorax_->moveTo(body()->position() + Point{0, THORAX_BELOW_BODY});
        doors_->moveTo(body()->position() + Point{0, thorax_->height() + DOORS_BEYOND_THORAX_HEIGHT});
    }
}

void TwinBoss::openDoors() const {
    if (doors_) {
        doors_->play(DOORS);
    }
}

// The doors swallow a hit. While the thorax hangs, a hit on the body flashes it but takes nothing
// off.
void TwinBoss::damage(BossPart& part, double amount) {
    if (part.sprite == doors_) {
        return;
    }
    if (part.sprite == thorax_) {
        part.hitPoints.remaining -= amount;
        myParent_.onThoraxHit(amount);
    } else if (!hasThorax()) {
        part.hitPoints.remaining -= amount;
        myParent_.updateProgressBar(amount);
    }

    if (!bodyHitPoints_.isSpent()) {
        part.flashSprite();
    } else if (!std::exchange(destructionStarted_, true)) {
        // A body at exactly 0 still takes hits, so the flag keeps a second explosion from
        // starting.
        timers().run(explode());
    }
}

void TwinBoss::destroyThorax() {
    context().scoringSystem.add(data_.thoraxPoints);
    dropPods();
    explodeBossPart(context(), *thorax_);
    // thoraxesDestroyed counts empty handles, so the removal has to come before the question
    // below.
    thorax_.remove();
    doors_.remove();
    behaviour_.fireTimerCancel();
    // Both fall together, and one word is enough.
    if (myParent_.thoraxesDestroyed() == 1) {
        timers().send(PhaseProgression{colour_});
    }
}

void TwinBoss::handlePhaseProgression(const PhaseProgression& event) {
    behaviour_.progressToNextPhase();
    if (event.destroyed) {
        firing_.killFireTimer();
        behaviour_.startPatternAfresh();
    }
}

void TwinBoss::dropPods() const {
    // They are the stage's from now on, so they all drop even if this twin is gone by then.
    const Point start{nearestLaneX(body()->x), body()->y + PODS_BELOW_BODY};
    // start is copied now, so the pods all fall from one place though the twin moves on.
    const auto dropOne = [&stage = context(), start, value = data_.podValue] {
        std::make_shared<Pod>(stage, start, value)->activate();
    };
    context().gameLoop.timerNonFrameEventListeners.every(data_.podDelay, dropOne, data_.dropPods);
}

Task TwinBoss::explode() {
    explodeBossPart(context(), *bossBody_);
    co_await timers().after(DESTRUCTION_TIME);
    context().scoringSystem.add(data_.bodyPoints);
    // From here body() tests false, so hasSurvivor can only find the other twin. The word goes out
    // through the stage's owner because this twin's timers have ended.
    deactivate(false);
    if (myParent_.hasSurvivor()) {
        context().owner.send(PhaseProgression{colour_, true});
    } else {
        myParent_.onBothDestroyed();
    }
}

} // namespace kelbrin::vorthane
