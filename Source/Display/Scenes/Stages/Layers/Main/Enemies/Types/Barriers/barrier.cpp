/*
 * Builds barriers from a table of kinds and adds a damage bar, pods and explosions for each lane
 * to what Enemy does. The bar is a second sprite that is created before the body, follows it each
 * frame, changes its look as hit points fall and is removed along with it. A fatal hit runs
 * through Enemy::hit, which calls the overrides here for pods and then for explosions.
 */
#include "Display/Scenes/Stages/Layers/Main/Enemies/Types/Barriers/barrier.h"

#include "Display/Scenes/Stages/Layers/Main/Enemies/Pods/pod.h"
#include "Display/Scenes/Stages/Layers/Main/Enemies/Types/families.h"
#include "Display/Scenes/Stages/Layers/Main/explosion.h"
#include "Utilities/lanes.h"

#include <charconv>

namespace kelbrin::vorthane {
namespace {

using enum SoundEffect;

constexpr ExplosionKind BLAST = ExplosionKind::smallExplosion2;

// clang-format off
constexpr BarrierKind BARRIERS[] = {
    // map  name             path     hit points  score  damage  speeds         destroyed                     lanes
    {{"sb", "smallBarrier",  paths14, 180,        8,     0,      {25, 50, 100}, BLAST, enemyDestroyedSmall},  1,
     "a_14_barrier",
     {"a_14_barrier_bar_1", "a_14_barrier_bar_2", "a_14_barrier_bar3"}},
    {{"mb", "mediumBarrier", paths16, 240,        12,    0,      {25, 50, 100}, BLAST, enemyDestroyedMedium}, 2,
     "a_16_medium_barrier",
     {"a_16_medium_barrier_bar_1", "a_16_medium_barrier_bar2", "a_16_medium_barrier_bar_3"}},
    {{"lb", "largeBarrier",  paths18, 380,        14,    0,      {20, 40,  80}, BLAST, enemyDestroyedLarge},  3,
     "a_18_big_barrier",
     {"a_18_big_barrier_bar_1", "a_18_big_barrier_bar_2", "a_18_big_barrier_bar_3"}},
};
// clang-format on

std::optional<int> parseRepeats(const std::optional<std::string>& text) {
    // No r at all is allowed and leaves the choice to the path.
    if (!text) {
        return std::nullopt;
    }
    int repeats = 0;
    const char* const end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, repeats);
    // The whole text has to be the number: "12" passes, while "3x" and "2.5" stop early and are
    // faults.
    if (error != std::errc{} || stop != end) {
        throw MapFault("The number of repeats (r) is no whole number.");
    }
    return repeats;
}

} // namespace

// The kind is kept by reference, so it has to outlive the barrier, as the static tables do.
// Without a slowestShot, Enemy leaves the map's shot speed unchecked.
Barrier::Barrier(StageContext& context, const BarrierKind& kind, const EnemyParameters& parameters,
                 std::optional<int> slowestShot)
    : Enemy(context, kind, parameters,
            {.spriteSpecification = createAnimatedSpriteSpecification(Sheet::Enemies, {kind.body}),
             .hitSound = enemyHit2,
             .repeats = parseRepeats(parameters.r),
             .slowestShot = slowestShot}),
      kind_(kind) {
    // Replaces the 1 that Enemy's constructor set, and has to match the number that dropPods
    // drops.
    numberOfPods = kind.lanesWide;
}

void Barrier::activate() {
    if (!context().mainLayer) {
        return;
    }
    // The bar first, so that the body is drawn over it.
    const auto& [whole, twoThirds, oneThird] = kind_.bars;
    // addHull gives the bar a collision body too, tied to this same enemy.
    bar_ = addHull(createAnimatedSpriteSpecification(Sheet::Enemies, {whole, twoThirds, oneThird}));
    Enemy::activate();
}

void Barrier::deactivate(bool fromLoop) {
    Enemy::deactivate(fromLoop);
    // Enemy removes only the body's sprite, so the bar has to go here.
    bar_.remove();
}

void Barrier::onGameLoopEnterFrame() {
    Enemy::onGameLoopEnterFrame();
    bar_->moveTo(sprite()->position());
}

void Barrier::hit(double damage) {
    Enemy::hit(damage);
    // A fatal hit has already deactivated the barrier and taken the bar away.
    if (!bar_) {
        return;
    }
    // For a medium barrier of 240 points, 160 left gives 2 and the second bar, and 80 left gives 1
    // and the third.
    const double thirdsLeft = 3 * hitPoints() / kind_.hitPoints;
    if (thirdsLeft <= 2) {
        bar_->setSequence(kind_.bars[thirdsLeft <= 1 ? 2 : 1]);
    }
}

void Barrier::dropPods() {
    // A barrier three lanes wide over lane 0 starts at lane -1 and drops into lanes -1, 0 and 1.
    const auto [centre, y] = sprite()->position();
    // One that is two lanes wide has no middle lane, so its left half decides.
    const int firstLane = kind_.lanesWide == 2 ? lanes::laneFromX(centre - sprite()->width() / 4)
                                               : lanes::laneFromX(centre) - kind_.lanesWide / 2;
    for (int segment = 0; segment < kind_.lanesWide; ++segment) {
        dropPodFrom(context(), {lanes::lane[firstLane + segment].xCenter, y}, POD_VALUE);
    }
}

void Barrier::destroyAndDeactivate() {
    const double segmentWidth = sprite()->width() / kind_.lanesWide;
    // At a width of 300, three segments burst 100 to the left, in the middle and 100 to the right.
    // The sprite has to stay until the last one is placed.
    for (int segment = 0; segment < kind_.lanesWide; ++segment) {
        const Point middle = sprite()->position() + Point{offsetOfSegment(segment) * segmentWidth, 0};
        showExplosion(context(), kind_.destroyedExplosion, middle, kind_.explosionSound);
    }
    deactivate(false);
}

void addBarriers(ClassMapping& classes) {
    addKinds<Barrier>(classes, BARRIERS);
}

} // namespace kelbrin::vorthane
