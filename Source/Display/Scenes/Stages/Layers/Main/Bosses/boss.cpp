/*
 * Carries a boss from its place in the formation to its end. activate makes the hidden body, has
 * the subclass assemble its sprites and starts phase 1; from then on hit passes a hit on a known
 * part to damage. Body and sprites are owned by timers_, so deactivate ends them along with the
 * timers, while the last explosion and the win are left to the stage.
 */
#include "Display/Scenes/Stages/Layers/Main/Bosses/boss.h"

#include "Display/Scenes/Stages/Collisions/collisionBody.h"
#include "Display/Scenes/Stages/Layers/Main/Enemies/Types/families.h"
#include "Display/Scenes/Stages/Layers/Main/explosion.h"

namespace kelbrin::vorthane {
namespace {

// Counts only towards the stage's maximum; a boss scores part by part.
constexpr double BOSS_CONTRIBUTION_TO_SCORE = 500;
constexpr double BODY_RADIUS = 5;
constexpr Millis DEFEAT_EXPLOSION_TIME = 1000ms;

} // namespace

void placeBossInFormation(FormationObject& boss, int tiledRow) {
    calculateAndSetYActivate(boss, tiledRow);
    // A screen sooner than an enemy of the same row.
    boss.yActivate += CONTENT_HEIGHT;
    boss.tiledRow = tiledRow;
    boss.contributionToScore = BOSS_CONTRIBUTION_TO_SCORE;
}

Boss::Boss(StageContext& context, int row, Sheet sheet, SoundEffect arriveSound)
    : context_(context), sheet_(sheet), arriveSound_(arriveSound),
      timers_(context.gameLoop.timerNonFrameEventListeners) {
    placeBossInFormation(*this, row);
    // Now, while the stage is loading, rather than in the middle of play.
    context.spriteUtils.prepareImageSheet(sheet);
}

void Boss::activate() {
    if (!context_.mainLayer) {
        return;
    }
    body_ = timers_.own(context_.mainLayer->addCircle({}, BODY_RADIUS, WHITE));
    body_->isVisible = false;
    assembleBoss();
    // Puts the sprites on the body before the first frame, so that they are not drawn where they
    // were made.
    onGameLoopEnterFrame();
    context_.gameLoop.regularFrameEventListeners.add(*this);
    initiatePhase(1);
}

void Boss::deactivate(bool fromLoop) {
    timers_.end();
    if (!fromLoop) {
        context_.gameLoop.regularFrameEventListeners.remove(*this);
    }
}

void Boss::pause() {
    for (const Handle<Sprite>& sprite : sprites_) {
        // Only what was playing is noted, so that resume does not start a sprite that had already
        // stopped.
        if (sprite && sprite->isPlaying()) {
            sprite->pause();
            stoppedByPause_.push_back(sprite);
        }
    }
}

void Boss::resume() {
    for (const Handle<Sprite>& sprite : std::exchange(stoppedByPause_, {})) {
        sprite->play();
    }
}

void Boss::hit(double amount, const Handle<DisplayObject>& part) {
    // The part may have fallen, or the whole boss, since the bullet met it.
    if (!part || !takesHits()) {
        return;
    }
    // Matched by the object itself, as the handles are of different types. A part that is not
    // found makes no sound and does no damage.
    const auto found = std::ranges::find_if(parts_, [&](const BossPart& own) { return &*own.sprite == &*part; });
    if (found != parts_.end()) {
        context_.sounds.play(SoundEffect::fleetHitEnemy);
        damage(*found, amount);
    }
}

Handle<Sprite> Boss::addSprite(std::string_view animationName) {
    const Handle<Sprite> sprite = timers_.own(context_.spriteUtils.createAnimatedSpriteObject(
        *context_.mainLayer, createAnimatedSpriteSpecification(sheet_, {animationName})));
    sprite->play();
    return sprites_.emplace_back(sprite);
}

// weak_from_this is empty until a shared_ptr holds the boss, so call this from assembleBoss and
// not from a constructor. parts_ is a deque, so the returned reference stays good when more parts
// are added.
BossPart& Boss::inject(Handle<Sprite> sprite, HitPoints& hitPoints, std::optional<double> radius) {
    addCollisionBody(context_.engine.physics, sprite, COLLISION_TAG_BOSS, weak_from_this(), {.radius = radius});
    return parts_.emplace_back(timers_, std::move(sprite), hitPoints);
}

void Boss::followBody(DisplayObject& sprite) const {
    sprite.moveTo(body_->position());
    sprite.rotation = body_->rotation;
}

void Boss::destroyBoss(double points) {
    const std::weak_ptr<Explosion> explosion =
        showExplosion(context_, ExplosionKind::bigExplosion2, body_->position(), SoundEffect::bossDestroyed);
    // Timed on the stage, because the boss's own timers end below. The weak pointer allows for an
    // explosion that is gone by then.
    context_.gameLoop.timerNonFrameEventListeners.after(DEFEAT_EXPLOSION_TIME, [explosion] {
        if (const auto stillShowing = explosion.lock()) {
            stillShowing->deactivate(false);
        }
    });
    context_.scoringSystem.add(points);
    deactivate(false);
    context_.outcome.requestWinAfter(TIME_TO_STAGE_WIN_AFTER_BOSS_DEFEAT);
}

} // namespace kelbrin::vorthane
