/*
 * Builds the hull with its guns, and runs their destruction as a chain of callbacks. A provisional
 * loss sets off two rounds of explosions; each gun reports back when its second one has played;
 * the first report starts the red flash, and the last one asks for the loss. The condition goes
 * from intact through exploding to destroyed, and resume() makes it intact again, so that a
 * revived fleet can be destroyed anew.
 */
#include "Display/Scenes/Stages/Layers/Main/Fleet/fleet.h"

#include "Display/Scenes/Stages/Collisions/collisionBody.h"
#include "Display/Scenes/Stages/Layers/Main/Fleet/gun.h"
#include "Display/Scenes/Stages/Layers/Main/Fleet/hintSprite.h"

namespace kelbrin::vorthane {
namespace {

constexpr Point BODY_POSITION{0, 580};
constexpr Color RED{255, 0, 0};

// From the outside in.
constexpr int ORDER_OF_DESTRUCTION[] = {1, 5, 2, 4, 3};
constexpr Millis TIME_BETWEEN_EXPLOSIONS = 500ms;
constexpr Millis RED_FLASH_TIME = 1000ms;
// Lets the red flash be drawn before the stage is left.
constexpr Millis LOSS_REQUEST_DELAY = 17ms;

// Each blink is quicker than the one before, down to a limit.
constexpr Millis INITIAL_BLINK_FADE = 300ms;
constexpr double BLINK_QUICKENING = 0.7;
constexpr Millis SHORTEST_BLINK_FADE = 64ms;

} // namespace

Fleet::Fleet(StageContext& context)
    : context_(context), owner_(context.owner), timers_(context.gameLoop.timerNonFrameEventListeners),
      group_(context.mainLayer->addGroup()) {}

void Fleet::activate() {
    // The revival blink passes through alpha 0, and must not swallow a touch there.
    group_->isHitTestable = true;
    body_ = context_.spriteUtils.createSpriteObject(*group_, {Sheet::TheFleet, "fleetBody"});
    body_->moveTo(BODY_POSITION);
    for (int index = 1; index <= GUN_COUNT; ++index) {
        guns_.push_back(std::make_shared<Gun>(context_, group_, index));
    }
    onEveryGun(&Gun::activate);
    addTopBoundary();

    owner_.listen<StageProvisionallyLoseBegan>([this] { handleLoseBegan(); });
    owner_.listen<StageProvisionallyLoseEnded>([this] { condition_ = Condition::Destroyed; });
    owner_.listen<StageReviveMid>([this](const StageReviveMid& revival) { owner_.run(blink(revival.duration)); });
    listenToHints();
}

void Fleet::pause() {
    onEveryGun(&Gun::pause);
    owner_.stopListening<TrainingHint>();
}

void Fleet::resume() {
    listenToHints();
    // A visit to the pause menu is no revival.
    if (condition_ != Condition::Exploding) {
        // Also leads back from Destroyed, without which handleLoseBegan() would ignore the next
        // loss. During the explosions the guns stay paused, as explode() left them.
        condition_ = Condition::Intact;
        onEveryGun(&Gun::resume);
    }
}

void Fleet::show() {
    if (body_) {
        body_->alpha = 1;
    }
    onEveryGun(&Gun::show);
}

void Fleet::hide() {
    if (body_) {
        body_->alpha = 0;
    }
    onEveryGun(&Gun::hide);
    // Drops a loss request that gunExplosionDone() may still have waiting.
    timers_.cancelTimers();
}

void Fleet::hitGunWithIndex(int gunIndex, double damage) {
    // The index counts from 1 and the vector from 0: lane -2 gives index 1 and guns_[0], while
    // lane 3 gives 6 and is ignored. Before activate() the vector is empty, and every index is
    // ignored.
    if (gunIndex >= 1 && gunIndex <= std::ssize(guns_)) {
        guns_[gunIndex - 1]->hitByEnemy(damage);
    }
}

bool Fleet::requestGunTouchPermission(const Gun& gun) const {
    // The asking gun is left out of the count, so a second finger on a gun that is already held is
    // not refused on that gun's own account.
    const auto isAnotherHeld = [&gun](const auto& other) { return other.get() != &gun && other->isHeld(); };
    return std::ranges::count_if(guns_, isAnotherHeld) < MAXIMUM_NUMBER_OF_SIMULTANEOUS_GUN_TOUCH_EVENTS;
}

void Fleet::gunExplosionDone() {
    // Explosions that are still playing when the stage is won must not turn the win into a loss.
    if (context_.outcome.isWon()) {
        return;
    }
    if (++explodedGuns_ == 1) {
        owner_.run(flashRed());
    }
    if (explodedGuns_ == GUN_COUNT) {
        timers_.after(LOSS_REQUEST_DELAY, [this] { context_.outcome.requestLoss(); });
    }
}

void Fleet::addTopBoundary() {
    const Rect visibleArea = context_.engine.display.screen().visibleArea();
    // A strip one unit high that ends where the visible area begins: with a top of -20 it reaches
    // from -21 to -20.
    const auto boundary =
        context_.mainLayer->addRectangle({-CONTENT_WIDTH / 2, visibleArea.top - 1, CONTENT_WIDTH, 1}, RED);
    boundary->isVisible = false;
    addCollisionBody(context_.engine.physics, boundary, CollisionTag::topBoundary, {}, {.type = BodyType::Static});
}

void Fleet::listenToHints() {
    owner_.listen<TrainingHint>([this](const TrainingHint& hint) { HintSprite::showFor(context_, hint); });
}

void Fleet::onEveryGun(void (Gun::*operation)()) {
    for (const auto& gun : guns_) {
        (*gun.*operation)();
    }
}

// Pods that reach the wreck can lift the power level off 0, for the next hit to bring it down again.
void Fleet::handleLoseBegan() {
    // The test for Intact keeps a repeated event from starting a second sequence over the first.
    if (condition_ == Condition::Intact && !context_.outcome.isWon()) {
        condition_ = Condition::Exploding;
        // Without this a second destruction would count on from 5, and the tests for the first and
        // the last report would never be met.
        explodedGuns_ = 0;
        timers_.run(explode());
    }
}

Task Fleet::explode() {
    context_.sounds.play(SoundEffect::fleetDestroyed);
    for (const int index : ORDER_OF_DESTRUCTION) {
        // Pausing lets go of the fingers and cancels the shots to come, so a wrecked gun does not
        // fire on.
        guns_[index - 1]->pause();
        guns_[index - 1]->explode1();
    }
    // The loops themselves do not wait, so the guns of one round blow up together; only the two
    // rounds are apart.
    co_await timers_.after(TIME_BETWEEN_EXPLOSIONS);
    for (const int index : ORDER_OF_DESTRUCTION) {
        guns_[index - 1]->explode2();
    }
}

Task Fleet::flashRed() {
    const auto flash = context_.mainLayer->addRectangle(context_.engine.display.visibleAreaInRoot(), RED);
    co_await owner_.after(RED_FLASH_TIME);
    flash.remove();
    onEveryGun(&Gun::clearExplosions);
}

Task Fleet::blink(Millis duration) {
    const Millis end = owner_.now() + duration;
    Millis fade = INITIAL_BLINK_FADE;
    // The end is tested only after a whole blink, so the group is left at alpha 1, and even a
    // duration of 0 gives one blink.
    do {
        // The fades run 210, 147, 102.9, 72.03 and then 64 ms, and a blink takes two of them. For
        // a duration of 1000 ms, three blinks end at about 920 ms, so a fourth follows and ends at
        // about 1064 ms.
        fade = std::max(fade * BLINK_QUICKENING, SHORTEST_BLINK_FADE);
        co_await owner_.tween(group_, {.time = fade, .alpha = 0});
        co_await owner_.tween(group_, {.time = fade, .alpha = 1});
    } while (!hasReached(owner_.now(), end));
}

} // namespace kelbrin::vorthane
