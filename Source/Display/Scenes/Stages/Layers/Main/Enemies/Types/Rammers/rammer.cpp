// Rammers fly down the screen and crash into the gun at the end of their path. No shield stops them.
#include "Display/Scenes/Stages/Layers/Main/Enemies/Types/enemy.h"
#include "Display/Scenes/Stages/Layers/Main/Enemies/Types/families.h"
#include "Display/Scenes/Stages/Layers/Main/Fleet/fleet.h"
#include "Display/Scenes/Stages/Layers/Main/explosion.h"
#include "Utilities/lanes.h"

namespace kelbrin::vorthane {
namespace {

using enum ExplosionKind;

struct RammerKind : EnemyKind {
    // onVariant picks the animation by the map's p, the same number that Enemy passes to the path,
    // so look and route go together.
    Looks looks;
};

constexpr SoundEffect RAM_1 = SoundEffect::enemyDestroyedRam1;
constexpr SoundEffect RAM_2 = SoundEffect::enemyDestroyedRam2;

// clang-format off
constexpr RammerKind RAMMERS[] = {
    // map   name         path     hit points  score  damage  speeds          destroyed
    {{"k",   "kamikaze",  paths01, 3,          2,     4,      {40, 100, 160}, smallExplosion4, RAM_1},
     {"a_01_ramming"}},
    {{"s",   "sine",      paths02, 3,          4,     4,      {50, 120, 150}, smallExplosion4, RAM_1},
     {"a_02_sine"}},
    {{"ia",  "indirectA", paths03, 3,          2,     4,      {30,  60, 120}, smallExplosion1, RAM_2},
     {"a_03_indirect", "a_03_indirect_rev", {1, 2, 4}}},
    {{"ib",  "indirectB", paths04, 3,          3,     4,      {30,  60, 120}, smallExplosion1, RAM_2},
     {"a_04_indirect", "a_04_indirect_rev", ODD_VARIANTS}},
    {{"ic",  "indirectC", paths05, 3,          3,     4,      {30,  60, 120}, smallExplosion1, RAM_2},
     {"a_05_indirect", "a_05_indirect_rev", ODD_VARIANTS}},
    {{"w",   "wobble",    paths11, 3,          4,     4,      {40, 140, 220}, smallExplosion4, RAM_1},
     {"a_11_wobble"}},
    {{"ob",  "oneBend",   paths12, 3,          3,     3,      {60, 130, 160}, smallExplosion4, RAM_1},
     {"a_12_oneBend"}},
};
// clang-format on

constexpr Point CRASH_FROM_CENTRE{0, 15};
// Lane 0 is the middle one, with negative lanes to its left, while guns have no negative index.
// Were the last visible lane 3, lane -3 would be gun 1 and lane 0 gun 4.
constexpr int GUN_OF_MIDDLE_LANE = lanes::LAST_VISIBLE_LANE + 1;

// The crash is found by height, not by a collision: each frame moves the rammer first and then
// compares its y with the guns' line.
class Rammer : public Enemy {
public:
    Rammer(StageContext& context, const RammerKind& kind, const EnemyParameters& parameters)
        : Enemy(context, kind, parameters,
                {createAnimatedSpriteSpecification(Sheet::Enemies, {kind.looks.onVariant(parameters.p)})}) {}

    void onGameLoopEnterFrame() override {
        Enemy::onGameLoopEnterFrame();
        // The base class removes the sprite when the path has run out, so it is tested again here.
        // A step may carry the rammer past the line, hence at or beyond it.
        if (sprite() && sprite()->y >= Y_GUN_ENEMY_COLLISION) {
            crashIntoFleetAndDeactivate();
        }
    }

private:
    // This way out bypasses Enemy::hit, so it adds no score and drops no pod itself. Deactivation
    // comes last, because the gun's lane and the explosion's place are both read from the sprite.
    void crashIntoFleetAndDeactivate() {
        context().fleet.hitGunWithIndex(GUN_OF_MIDDLE_LANE + lanes::laneFromX(sprite()->x), kind().damage);
        showExplosion(context(), ramExplosion2, sprite()->position() + CRASH_FROM_CENTRE, kind().explosionSound);
        deactivate(false);
    }
};

} // namespace

void addRammers(ClassMapping& classes) {
    addKinds<Rammer>(classes, RAMMERS);
}

} // namespace kelbrin::vorthane
