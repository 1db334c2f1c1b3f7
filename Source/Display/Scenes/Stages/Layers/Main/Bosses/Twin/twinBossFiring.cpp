/*
 * Turns a twin's arrival into as many mines or bullets as fit in its rest. The weapon stored with
 * the phase decides which, and the shots are timed on timers_, so killFireTimer can break off
 * those that have not left yet.
 */
#include "Display/Scenes/Stages/Layers/Main/Bosses/Twin/twinBossFiring.h"

#include "Display/Scenes/Stages/Layers/Main/Bosses/Twin/twinBoss.h"
#include "Display/Scenes/Stages/Layers/Main/Bosses/bossFactory.h"
#include "Display/Scenes/Stages/Layers/Main/Bosses/bossMine.h"

namespace kelbrin::vorthane {

TwinBossFiring::TwinBossFiring(TwinBoss& twin) : twin_(twin), timers_(twin.timers()) {}

void TwinBossFiring::fire(const Arrival& arrival) {
    // Phases count from 1, the list from 0.
    const TwinPhase& phase = twin_.data().phases.at(arrival.phaseNumber - 1);
    if (const auto* mine = std::get_if<MineProperties>(&phase.weapon)) {
        layMines(*mine, phase.movement, arrival.delay);
    } else if (arrival.phaseNumber != PHASE_PAIRED || !isPairedPhaseSilent_) {
        fireTrain(std::get<BulletTrain>(phase.weapon), arrival.delay);
    }
}

void TwinBossFiring::killFireTimer() {
    isPairedPhaseSilent_ = true;
    timers_.cancelTimers();
}

// The count is cut to a whole number: in EASY a rest of 3600ms at 1400ms a mine gives 2. The
// starting place is fixed on arrival.
void TwinBossFiring::layMines(const MineProperties& mine, const PhaseRecord& record, Millis rest) {
    const auto layOne = [this, &mine, start = bombPosition(*twin_.body(), record, mine.yOffset)] {
        launch(*std::make_shared<EnemyMine>(twin_.context(), twin_.sheet(), start, mine));
        twin_.openDoors();
        twin_.playMineLaidSound();
    };
    timers_.every(mine.mineDelay, layOne, static_cast<int>(rest / mine.mineDelay));
}

void TwinBossFiring::fireTrain(const BulletTrain& train, Millis rest) {
    const auto fireOne = [this, &train, start = twin_.body()->position()] {
        launchBullet(twin_.context(), start, train.bulletProperties);
    };
    // The first bullet has no delay: a rest of 1800ms at 300ms a bullet gives 6, at 0 to 1500ms.
    for (int index = 0; index < static_cast<int>(rest / train.firingSpeed); ++index) {
        timers_.after(train.firingSpeed * index, fireOne);
    }
}

} // namespace kelbrin::vorthane
