// The last boss: a ship that carries two satellites. Damage sends them out and calls them back; once they have fallen,
// the ship turns over and fights on with its own turrets.
#pragma once

#include "Display/Scenes/Stages/Layers/Main/Bosses/Satellite/satelliteBossData.h"
#include "Display/Scenes/Stages/Layers/Main/Bosses/Satellite/satelliteBossFiring.h"
#include "Display/Scenes/Stages/Layers/Main/Bosses/Satellite/satelliteBossTransitions.h"
#include "Display/Scenes/Stages/Layers/Main/Bosses/boss.h"
#include "Display/Scenes/Stages/Layers/Main/Bosses/fightProgress.h"

namespace kelbrin::vorthane {

class SatelliteBoss : public Boss {
public:
    // The left one, then the right.
    using Satellites = std::array<Handle<Sprite>, 2>;
    enum class Mode { separate, join };

    SatelliteBoss(StageContext& context, int row);

    void onGameLoopEnterFrame() override;

    const Satellites& satellites() const { return satellites_; }
    // Where that satellite sits when it is docked.
    Point getSatellitePositions(std::size_t satellite) const;
    // Joined satellites go where the ship goes.
    void adjustSatellitePositions(Mode mode) { satelliteMode_ = mode; }
    Sprite& bossJaws() const { return *bossJaws_; }
    // Closes the jaws, and sets them working from there.
    void snapJaws() const;

    const SatelliteBossData& data() const { return data_; }
    const BossBehaviour& behaviour() const { return behaviour_; }

private:
    // How far the damage has brought the fight. The phase engine follows a little later.
    enum class Act { opening, sentOut, calledBack, alone };

    void assembleBoss() override;
    void initiatePhase(int phaseNumber) override;
    void damage(BossPart& part, double amount) override;

    bool isCallingBack(const BossPart& partHit) const;
    void phaseProgression(Act act);
    void destroySatellite(const Handle<Sprite>& satellite);
    void destroySatelliteParts();
    void redrawSpriteOrder() const;

    const SatelliteBossData data_;
    FightProgress progress_;
    HitPoints hullHitPoints_;
    HitPoints satelliteHitPoints_;
    Handle<Sprite> bossJaws_;
    Handle<Sprite> bossBody_;
    Handle<Sprite> bossFlames1_;
    Handle<Sprite> bossFlames2_;
    Handle<Sprite> bossDocks_;
    Handle<Sprite> bossCover_;
    Satellites satellites_;
    Mode satelliteMode_ = Mode::join;
    Act act_ = Act::opening;
    Owner phaseProgressionTimers_{timers()};
    SatelliteBossFiring firing_{*this};
    SatelliteBossTransitions transitions_{*this};
    BossBehaviour behaviour_{*this, data_.phases, firing_, transitions_};
};

} // namespace kelbrin::vorthane
