// Bombers sweep across the screen and drop slow bombs on the guns.
#include "Display/Scenes/Stages/Layers/Main/Enemies/Projectiles/enemyBomb.h"
#include "Display/Scenes/Stages/Layers/Main/Enemies/Types/enemy.h"
#include "Display/Scenes/Stages/Layers/Main/Enemies/Types/families.h"

namespace kelbrin::vorthane {
namespace {

struct BomberKind : EnemyKind {
    std::string_view flying;
    std::string_view dropping;
};

constexpr ExplosionKind BLAST = ExplosionKind::smallExplosion3;
constexpr SoundEffect BOOM = SoundEffect::enemyDestroyedBomber;

// clang-format off
constexpr BomberKind BOMBERS[] = {
    // map  name       path     hit points  score  damage  speeds          destroyed
    {{"ba", "bomberA", paths06, 6,          8,     4,      {25,  50, 100}, BLAST, BOOM},
     "a_06_bomber", "a_06_bomber_bomb"},
    {{"bb", "bomberB", paths07, 6,          8,     4,      {25,  50, 100}, BLAST, BOOM},
     "a_07_bomber", "a_07_bomber_bomb"},
    {{"bc", "bomberC", paths09, 6,          6,     4,      {20, 100, 200}, BLAST, BOOM},
     "a_09_bomber", "a_09_bomber_bomb"},
};
// clang-format on

class Bomber : public Enemy {
public:
    Bomber(StageContext& context, const BomberKind& kind, const EnemyParameters& parameters)
        : Enemy(context, kind, parameters,
                {.spriteSpecification = createAnimatedSpriteSpecification(Sheet::Enemies, {kind.flying, kind.dropping}),
                 .slowestShot = EnemyBomb::SLOWEST_CATEGORY}),
          kind_(kind), owner_(context.owner) {}

private:
    // The bomb leaves at once; the animation only shows the bay opening.
    void fire(const Firing& firing) override {
        sprite()->play(kind_.dropping);
        sprite()->onEnded(owner_, [this] { sprite()->play(kind_.flying); });

        const Point bay = firing.position + Point{0, sprite()->height() / 2};
        std::make_shared<EnemyBomb>(context(), shotFrom(bay))->activate();
    }

    const BomberKind& kind_;
    Owner owner_;
};

} // namespace

void addBombers(ClassMapping& classes) {
    addKinds<Bomber>(classes, BOMBERS);
}

} // namespace kelbrin::vorthane
