// Harriers are barriers that fire: one gun, with a firing pattern of its own, over each lane that they cover.
#include "Display/Scenes/Stages/Layers/Main/Enemies/Projectiles/enemyBullet.h"
#include "Display/Scenes/Stages/Layers/Main/Enemies/Types/Barriers/barrier.h"
#include "Display/Scenes/Stages/Layers/Main/Enemies/Types/families.h"
#include "Utilities/lanes.h"

namespace kelbrin::vorthane {
namespace {

constexpr ExplosionKind BLAST = ExplosionKind::smallExplosion2;
constexpr SoundEffect SMALL = SoundEffect::enemyDestroyedSmall;
constexpr SoundEffect MEDIUM = SoundEffect::enemyDestroyedMedium;
constexpr SoundEffect LARGE = SoundEffect::enemyDestroyedLarge;

// clang-format off
constexpr BarrierKind HARRIERS[] = {
    // map   name                    path     hit points  score  damage  speeds         destroyed       lanes
    {{"sbh", "smallBarrierHarrier",  paths15, 140,        12,    4,      {25, 50, 100}, BLAST, SMALL},  1,
     "a_15_barrier_harrier",
     {"a_15_barrier_harrier_bar_1", "a_15_barrier_harrier_bar2", "a_15_barrier_harrier_bar3"}},
    {{"mbh", "mediumBarrierHarrier", paths17, 180,        16,    4,      {25, 50, 100}, BLAST, MEDIUM}, 2,
     "a_17_medium_barrier_harrier",
     {"a_17_mediumBarrier_harrier_bar_1", "a_17_medium_barrier_harrier_bar2", "a_17_medium_barrier_harrier_bar_3"}},
    {{"lbh", "largeBarrierHarrier",  paths19, 300,        20,    4,      {20, 40,  80}, BLAST, LARGE},  3,
     "a_19_big_barrier_harrier",
     {"a_19_big_barrier_harrier_bar_1", "a_19_big_barrier_harrier_bar_2", "a_19_big_barrier_harrier_bar_3"}},
};
// clang-format on

class BarrierHarrier : public Barrier {
public:
    // Passing the slowest bullet category makes Enemy check the map's shot speed while the harrier
    // is built, before a shot could reach the table of bullets with a wrong one.
    BarrierHarrier(StageContext& context, const BarrierKind& kind, const EnemyParameters& parameters)
        : Barrier(context, kind, parameters, EnemyBullet::SLOWEST_CATEGORY) {}

private:
    // The index of the firing pattern picks the gun, counted from the left. On a large harrier,
    // patterns 0, 1 and 2 fire one lane left of the centre, at the centre and one lane right of
    // it; on a medium one, patterns 0 and 1 fire half a lane to either side.
    void fire(const Firing& firing) override {
        // Half the height below the centre is the lower edge, where the bullet's sprite starts out
        // centred.
        const Point muzzle{offsetOfSegment(static_cast<int>(firing.patternIndex)) * lanes::laneWidth,
                           sprite()->height() / 2};
        // shotFrom adds the harrier's damage, speed category and sprite to the muzzle.
        std::make_shared<EnemyBullet>(context(), shotFrom(firing.position + muzzle))->activate();
    }
};

} // namespace

void addBarrierHarriers(ClassMapping& classes) {
    addKinds<BarrierHarrier>(classes, HARRIERS);
}

} // namespace kelbrin::vorthane
