/*
 * Runs a boss made of a hull and two satellites that start from one shared pool of hit points.
 * Each frame the hull's layers follow the body, and so do the satellites while they are joined to
 * it. Control lies in `damage`: each hit lowers a pool, adds to the progress and may move the
 * fight to its next act, which `phaseProgression` passes on to the behaviour after a short delay.
 * Once the satellites are spent the hull fights alone, and it is destroyed when the progress is
 * complete.
 */
#include "Display/Scenes/Stages/Layers/Main/Bosses/Satellite/satelliteBoss.h"

#include "Display/Scenes/Stages/Layers/Main/Bosses/bossFactory.h"
#include "Display/Scenes/Stages/Layers/Main/explosion.h"

#include <cmath>

namespace kelbrin::vorthane {
namespace {

constexpr double INITIAL_Y = -100;
constexpr double HULL_RADIUS = 40;
constexpr double HULL_CRITICAL_LEVEL = 20;
constexpr std::array<double, 2> DOCK_ANGLES = {-71, 71};
constexpr double DOCK_DISTANCE = 34;
constexpr int CLOSED_JAWS_FRAME = 3;
constexpr Millis HIT_TO_PHASE_REQUEST = 200ms;

// Rounding up makes the threshold slightly easier to reach: with 25 points and a share of 0.5 the
// limit is ceil(12.5) = 13, so 12 points of damage are enough.
bool hasLost(const HitPoints& hitPoints, double share, double full) {
    return hitPoints.remaining <= std::ceil(full - share * full);
}

} // namespace

SatelliteBoss::SatelliteBoss(StageContext& context, int row)
    : Boss(context, row, Sheet::SatelliteBoss, SoundEffect::bossSpinningArrives),
      data_(satelliteBossData(ByMode{context.gameConstants.GAMING_MODE})),
      progress_(context.progressSystem), hullHitPoints_{data_.body, HULL_CRITICAL_LEVEL},
      satelliteHitPoints_(criticalAtOneThird(2 * data_.satellite)) {}

void SatelliteBoss::assembleBoss() {
    bossJaws_ = addSprite("satBossJawsMoveLoop");
    // The jaws rest closed until `snapJaws` plays them.
    bossJaws_->setFrame(CLOSED_JAWS_FRAME);
    bossJaws_->pause();
    bossBody_ = inject(addSprite("satBossBody"), hullHitPoints_, HULL_RADIUS).sprite;
    bossFlames1_ = addSprite("satBossFlameFirst");
    bossFlames2_ = addSprite("satBossFlameSecond");
    bossFlames2_->isVisible = false;
    bossDocks_ = addSprite("satBossDocks");
    bossDocks_->pause();
    for (Handle<Sprite>& satellite : satellites_) {
        // Both satellites get the same pool, so a hit on either wears down both and they are lost
        // together.
        satellite = inject(addSprite("satBossSatellite"), satelliteHitPoints_).sprite;
    }
    bossCover_ = addSprite("satBossCover");
    body()->moveTo({data_.startX, INITIAL_Y});
}

void SatelliteBoss::initiatePhase(int phaseNumber) {
    // The total covers hull and satellites, as `damage` adds the hits on both.
    progress_.start(hullHitPoints_.remaining + satelliteHitPoints_.remaining);
    behaviour_.start(phaseNumber);
    playArriveSound();
}

void SatelliteBoss::onGameLoopEnterFrame() {
    for (const Handle<Sprite>* layer :
         {&bossJaws_, &bossBody_, &bossFlames1_, &bossFlames2_, &bossDocks_, &bossCover_}) {
        followBody(**layer);
    }
    // In any other mode this loop leaves the satellites where they are.
    if (satelliteMode_ == Mode::join) {
        for (std::size_t index = 0; index < satellites_.size(); ++index) {
            satellites_[index]->moveTo(getSatellitePositions(index));
            satellites_[index]->rotation = body()->rotation;
        }
    }
}

Point SatelliteBoss::getSatellitePositions(std::size_t satellite) const {
    return newPoint(*body(), DOCK_ANGLES.at(satellite), DOCK_DISTANCE);
}

void SatelliteBoss::snapJaws() const {
    // Going back to the closed frame makes each snap start alike, even if the last one is still
    // playing.
    bossJaws_->setFrame(CLOSED_JAWS_FRAME);
    bossJaws_->play();
}

void SatelliteBoss::damage(BossPart& part, double amount) {
    // The points go first, since every test below reads what remains. The tests form one chain, so
    // a hit changes the act at most once.
    part.hitPoints.remaining -= amount;
    progress_.add(amount);

    if (act_ == Act::opening && hasLost(satelliteHitPoints_, data_.phase1to2Satellites, 2 * data_.satellite)) {
        phaseProgression(Act::sentOut);
    } else if (act_ != Act::alone && satelliteHitPoints_.isSpent()) {
        // The test for Act::alone above keeps later hits from destroying the satellites again, as
        // their pool stays spent.
        adjustSatellitePositions(Mode::separate);
        for (const Handle<Sprite>& satellite : satellites_) {
            destroySatellite(satellite);
        }
        destroySatelliteParts();
        phaseProgression(Act::alone);
    } else if (act_ == Act::sentOut && isCallingBack(part)) {
        phaseProgression(Act::calledBack);
    } else if (act_ == Act::alone && progress_.isComplete()) {
        destroyBoss(data_.bodyPoints);
    } else {
        // Only a hit that changes nothing else makes the part flash.
        part.flashSprite();
    }
}

bool SatelliteBoss::isCallingBack(const BossPart& partHit) const {
    // Only the pool of the part that was hit is compared. Losses count from full strength, so
    // damage done to the hull in an earlier act counts here too.
    return partHit.sprite == bossBody_ ? hasLost(hullHitPoints_, data_.phase2to1Body, data_.body)
                                       : hasLost(satelliteHitPoints_, data_.phase2to1Satellites, 2 * data_.satellite);
}

void SatelliteBoss::phaseProgression(Act act) {
    act_ = act;
    // Stops the fire of the old act at once, though the new phase is asked for only after the
    // delay.
    behaviour_.fireTimerCancel();
    firing_.clearBulletTimer();
    redrawSpriteOrder();

    if (act == Act::alone) {
        // Whatever was under way or asked for had to do with the satellites.
        behaviour_.clearTimersAndTweens();
        // Drops a request that is still waiting; it would otherwise move the behaviour on as well
        // as the request below.
        phaseProgressionTimers_.cancelTimers();
        phaseProgressionTimers_.after(HIT_TO_PHASE_REQUEST, [this] { behaviour_.progressToNextPhase(PHASE_ALONE); });
    } else {
        phaseProgressionTimers_.after(HIT_TO_PHASE_REQUEST, [this] { behaviour_.progressToNextPhase(); });
    }
}

void SatelliteBoss::destroySatellite(const Handle<Sprite>& satellite) {
    // The pod and the explosion need the sprite, so it is removed last.
    dropPodFromPart(context(), *satellite);
    showExplosion(context(), ExplosionKind::smallExplosion3, satellite->position(), SoundEffect::bossDestroyed);
    context().scoringSystem.add(data_.satellitePoints);
    satellite.remove();
}

void SatelliteBoss::destroySatelliteParts() {
    explodeBossPart(context(), *bossCover_);
    bossCover_.remove();
    bossDocks_.remove();
    bossFlames1_.remove();
    bossFlames2_->isVisible = true;
}

void SatelliteBoss::redrawSpriteOrder() const {
    // Each sprite is brought to the front in turn, so the last, the cover, ends on top. Parts
    // already removed are passed over.
    for (const Handle<Sprite>& sprite : {bossBody_, bossDocks_, satellites_[0], satellites_[1], bossCover_}) {
        if (sprite) {
            sprite->toFront();
        }
    }
}

} // namespace kelbrin::vorthane
