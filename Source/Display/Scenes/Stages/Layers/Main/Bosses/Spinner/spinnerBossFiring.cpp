/*
 * Answers each stop of the spinner with a volley from the turrets that point down, and with a
 * missile where the phase has one. The volley runs as a coroutine on `timers_`, while the missile
 * leaves at once.
 */
#include "Display/Scenes/Stages/Layers/Main/Bosses/Spinner/spinnerBossFiring.h"

#include "Display/Scenes/Stages/Layers/Main/Bosses/Spinner/spinnerBoss.h"
#include "Display/Scenes/Stages/Layers/Main/Bosses/bossFactory.h"
#include "Display/Scenes/Stages/Layers/Main/Bosses/bossMissile.h"

namespace kelbrin::vorthane {

SpinnerBossFiring::SpinnerBossFiring(SpinnerBoss& boss) : boss_(boss), timers_(boss.timers()) {}

void SpinnerBossFiring::fire(const Arrival& arrival) {
    const SpinnerPhase& phase = boss_.phaseData(arrival.phaseNumber);
    const std::optional<double>& threshold = phase.movement.missileOverrideDamage;
    // Without a threshold missiles fly from the start at the normal delay. With one of 0.5, they
    // wait until half the fight's hit points or fewer are left, and the override delay applies
    // from then on.
    const bool isPastThreshold = threshold && boss_.progress().shareLeft() <= *threshold;
    const bool canFireMissiles = !threshold || isPastThreshold;

    const Millis delay = isPastThreshold ? phase.overrideFiringDelay.value_or(phase.firingDelay) : phase.firingDelay;
    timers_.run(fireVolley(delay, arrival.doingSpecialMove ? 0ms : phase.firingOffset, phase.bulletProperties));

    if (const auto& missile = phase.missileProperties; missile && canFireMissiles) {
        const Point start = bombPosition(*boss_.body(), phase.movement, missile->yOffset);
        launch(*std::make_shared<EnemyMissile>(boss_.context(), boss_.sheet(), start, *missile,
                                               phase.bulletProperties.speedCategory));
    }
}

// The turrets are chosen at the stop, but their positions are read after the delay, so their guns
// must still stand then; destroyGun() holds fire before it removes one. The parameters are values
// because the coroutine outlives the call to fire().
Task SpinnerBossFiring::fireVolley(Millis delay, Millis gap, BulletProperties bullet) {
    const std::vector<SpinnerBoss::Turret> turrets = boss_.turretPositions();
    co_await timers_.after(delay);
    for (int index = 0; const SpinnerBoss::Turret& turret : turrets) {
        timers_.after(gap * index++,
                      [this, start = turret.position(), bullet] { launchBullet(boss_.context(), start, bullet); });
    }
}

} // namespace kelbrin::vorthane
