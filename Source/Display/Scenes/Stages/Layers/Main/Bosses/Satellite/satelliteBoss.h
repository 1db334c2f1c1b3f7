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

    SatelliteBoss(StageContext& context, int row);

    void onGameLoopEnterFrame() override;

    const Satellites& satellites() const { return satellites_; }
    Point dockOf(std::size_t satellite) const;
    // Docked satellites go where the ship goes.
    void setDocked(bool isDocked) { isDocked_ = isDocked; }
    Sprite& jaws() const { return *jaws_; }
    // Closes the jaws, and sets them working from there.
    void snapJaws() const;

    const SatelliteBossData& data() const { return data_; }
    const BossBehaviour& behaviour() const { return behaviour_; }

private:
    // How far the damage has brought the fight. The phase engine follows a little later.
    enum class Act { opening, sentOut, calledBack, alone };

    void assembleBoss() override;
    void beginFight() override;
    void takeDamage(BossPart& part, double damage) override;

    bool isCallingBack(const BossPart& partHit) const;
    void moveOnTo(Act act);
    void destroySatellites();
    void redrawSpriteOrder() const;

    const SatelliteBossData data_;
    FightProgress progress_;
    HitPoints hullHitPoints_;
    HitPoints satelliteHitPoints_;
    Handle<Sprite> jaws_;
    Handle<Sprite> bossBody_;
    Handle<Sprite> flames1_;
    Handle<Sprite> flames2_;
    Handle<Sprite> docks_;
    Handle<Sprite> cover_;
    Satellites satellites_;
    bool isDocked_ = true;
    Act act_ = Act::opening;
    Owner phaseRequests_{timers()};
    SatelliteBossFiring firing_{*this};
    SatelliteBossTransitions transitions_{*this};
    BossBehaviour behaviour_{*this, data_.phases, firing_, transitions_};
};

} // namespace kelbrin::vorthane
