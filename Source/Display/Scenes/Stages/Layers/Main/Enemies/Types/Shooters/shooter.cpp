// Shooters cross the screen and fire at the guns: straight down, or, the angled one, to either side.
#include "Display/Scenes/Stages/Layers/Main/Enemies/Projectiles/angledEnemyBullet.h"
#include "Display/Scenes/Stages/Layers/Main/Enemies/Types/enemy.h"
#include "Display/Scenes/Stages/Layers/Main/Enemies/Types/families.h"

namespace kelbrin::vorthane {
namespace {

struct ShooterKind : EnemyKind {
    Looks looks;
};

constexpr ExplosionKind BLAST = ExplosionKind::smallExplosion3;
constexpr SoundEffect PEW = SoundEffect::enemyDestroyedPew;

// clang-format off
constexpr ShooterKind SHOOTERS[] = {
    // map   name       path     hit points  score  damage  speeds         destroyed
    {{"ppa", "pewPewA", paths08, 3,          8,     4,      {40, 80, 120}, BLAST, PEW},
     {"a_08_pew_pewRight", "a_08_pew_pewLeft", ODD_VARIANTS}},
    {{"ppb", "pewPewB", paths09, 3,          6,     4,      {40, 80, 120}, BLAST, PEW},
     {"a_10_pew_pewRight", "a_10_pew_pewLeft", ODD_VARIANTS}},
};

constexpr ShooterKind ANGLED_SHOOTERS[] = {
    {{"a",   "angled",  paths13, 3,          10,    2,      {50, 90, 160}, BLAST, PEW},
     {"a_13_angled"}},
};
// clang-format on

constexpr double MUZZLE_IN_HEIGHTS = 0.55;
constexpr Millis HALT_TO_FIRE = 250ms;

class Shooter : public Enemy {
public:
    Shooter(StageContext& context, const ShooterKind& kind, const EnemyParameters& parameters)
        : Enemy(context, kind, parameters,
                {.spriteSpecification =
                     createAnimatedSpriteSpecification(Sheet::Enemies, {kind.looks.onVariant(parameters.p)}),
                 .slowestShot = EnemyBullet::SLOWEST_CATEGORY}) {}

private:
    void fire(const Firing& firing) override {
        const Point muzzle = firing.position + Point{0, MUZZLE_IN_HEIGHTS * sprite()->height()};
        std::make_shared<EnemyBullet>(context(), shotFrom(muzzle))->activate();
    }
};

// Its first firing pattern is its left gun, the second its right one.
class Angled : public Shooter {
public:
    using Shooter::Shooter;

private:
    void fire(const Firing& firing) override {
        path().pause();
        timers_.after(HALT_TO_FIRE, [this] { path().resume(); });

        using enum AngledEnemyBullet::Direction;
        const auto direction = firing.patternIndex == 0 ? Left : Right;
        std::make_shared<AngledEnemyBullet>(context(), shotFrom(firing.position), direction)->activate();
    }

    Owner timers_{context().gameLoop.timerNonFrameEventListeners};
};

} // namespace

void addShooters(ClassMapping& classes) {
    addKinds<Shooter>(classes, SHOOTERS);
    addKinds<Angled>(classes, ANGLED_SHOOTERS);
}

} // namespace kelbrin::vorthane
