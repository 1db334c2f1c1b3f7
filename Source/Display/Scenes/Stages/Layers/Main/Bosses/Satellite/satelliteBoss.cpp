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
    jaws_ = addSprite("satBossJawsMoveLoop");
    jaws_->setFrame(CLOSED_JAWS_FRAME);
    jaws_->pause();
    bossBody_ = inject(addSprite("satBossBody"), hullHitPoints_, HULL_RADIUS).sprite;
    flames1_ = addSprite("satBossFlameFirst");
    flames2_ = addSprite("satBossFlameSecond");
    flames2_->isVisible = false;
    docks_ = addSprite("satBossDocks");
    docks_->pause();
    for (Handle<Sprite>& satellite : satellites_) {
        satellite = inject(addSprite("satBossSatellite"), satelliteHitPoints_).sprite;
    }
    cover_ = addSprite("satBossCover");
    body()->moveTo({data_.startX, INITIAL_Y});
}

void SatelliteBoss::beginFight() {
    progress_.start(hullHitPoints_.remaining + satelliteHitPoints_.remaining);
    behaviour_.forcePhase(PHASE_DOCKED);
    playArriveSound();
}

void SatelliteBoss::onGameLoopEnterFrame() {
    for (const Handle<Sprite>* layer : {&jaws_, &bossBody_, &flames1_, &flames2_, &docks_, &cover_}) {
        followBody(**layer);
    }
    if (isDocked_) {
        for (std::size_t index = 0; index < satellites_.size(); ++index) {
            satellites_[index]->moveTo(dockOf(index));
            satellites_[index]->rotation = body()->rotation;
        }
    }
}

Point SatelliteBoss::dockOf(std::size_t satellite) const {
    return ringPoint(*body(), DOCK_ANGLES.at(satellite), DOCK_DISTANCE);
}

void SatelliteBoss::snapJaws() const {
    jaws_->setFrame(CLOSED_JAWS_FRAME);
    jaws_->play();
}

void SatelliteBoss::takeDamage(BossPart& part, double damage) {
    part.hitPoints.remaining -= damage;
    progress_.add(damage);

    if (act_ == Act::opening && hasLost(satelliteHitPoints_, data_.phase1to2Satellites, 2 * data_.satellite)) {
        moveOnTo(Act::sentOut);
    } else if (act_ != Act::alone && satelliteHitPoints_.isSpent()) {
        destroySatellites();
        moveOnTo(Act::alone);
    } else if (act_ == Act::sentOut && isCallingBack(part)) {
        moveOnTo(Act::calledBack);
    } else if (act_ == Act::alone && progress_.isComplete()) {
        destroyBoss(data_.bodyPoints);
    } else {
        part.flash();
    }
}

bool SatelliteBoss::isCallingBack(const BossPart& partHit) const {
    return partHit.sprite == bossBody_ ? hasLost(hullHitPoints_, data_.phase2to1Body, data_.body)
                                       : hasLost(satelliteHitPoints_, data_.phase2to1Satellites, 2 * data_.satellite);
}

void SatelliteBoss::moveOnTo(Act act) {
    act_ = act;
    behaviour_.fireTimerCancel();
    firing_.killFireTimers();
    redrawSpriteOrder();

    if (act == Act::alone) {
        // Whatever was under way or asked for had to do with the satellites.
        behaviour_.halt();
        phaseRequests_.cancelTimers();
        phaseRequests_.after(HIT_TO_PHASE_REQUEST, [this] { behaviour_.forcePhase(PHASE_ALONE); });
    } else {
        phaseRequests_.after(HIT_TO_PHASE_REQUEST, [this] { behaviour_.progressToNextPhase(); });
    }
}

void SatelliteBoss::destroySatellites() {
    isDocked_ = false;
    for (const Handle<Sprite>& satellite : satellites_) {
        dropPodFromPart(context(), *satellite);
        showExplosion(context(), ExplosionKind::smallExplosion3, satellite->position(), SoundEffect::bossDestroyed);
        context().scoringSystem.add(data_.satellitePoints);
        satellite.remove();
    }
    explodeBossPart(context(), *cover_);
    cover_.remove();
    docks_.remove();
    flames1_.remove();
    flames2_->isVisible = true;
}

void SatelliteBoss::redrawSpriteOrder() const {
    for (const Handle<Sprite>& sprite : {bossBody_, docks_, satellites_[0], satellites_[1], cover_}) {
        if (sprite) {
            sprite->toFront();
        }
    }
}

} // namespace kelbrin::vorthane
