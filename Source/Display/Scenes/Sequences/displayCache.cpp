/*
 * Prepares display objects ahead of their use, in two stores. warmUpObjects_ holds unseen sprites
 * and images, one or more for each sheet, and pool_ holds finished props on a shelf per type.
 * clean() empties both, after which cacheObjects() has to make a new pool group before anything
 * can be shelved.
 */
#include "Display/Scenes/Sequences/displayCache.h"

namespace kelbrin::vorthane {
namespace {

constexpr double X_OFF_SCREEN = -300;
// The numbers must agree: a frame with its border on both sides takes 64 + 2 * 2 = 68, so 544 / 68
// = 8 each way makes 64 frames. Below, 10 by 7 makes 70.
constexpr FrameGrid STARS_GRID{.frameSize = {64, 64}, .frameCount = 64, .sheetSize = {544, 544}, .border = 2};
constexpr FrameGrid MIST_GRID{.frameSize = {64, 64}, .frameCount = 70, .sheetSize = {680, 476}, .border = 2};

} // namespace

DisplayCache::DisplayCache(Engine& engine, SpriteUtils& spriteUtils, const PowerUpSystem& powerUpSystem)
    : engine_(engine), spriteUtils_(spriteUtils), powerUpSystem_(powerUpSystem) {}

void DisplayCache::cacheSpriteSheets1(Group& group) {
    keepWarm(spriteUtils_.createSpriteObject(group, {Sheet::Planets1, "bitsBlue1_300"}));
}

void DisplayCache::cacheSpriteSheets2(Group& group) {
    keepWarm(spriteUtils_.createSpriteObject(group, {Sheet::Planets2, "bitsBlue1_600"}));
}

void DisplayCache::cacheSpriteSheets3(Group& group) {
    const SpriteSpecification sprites[] = {
        {Sheet::TheFleet, "boosterFlareHyper1"}, {Sheet::Enemies, "MediumBarrier1"},
        {Sheet::BigExplosions, "bigExplosion1"}, {Sheet::SmallExplosions, "bombExplosion1"},
        {Sheet::Transitions, "beambg1"},
    };
    for (const SpriteSpecification& sprite : sprites) {
        keepWarm(spriteUtils_.createSpriteObject(group, sprite));
    }
    keepWarm(group.addImage(*spriteUtils_.prepareTileSheet("starsBg.png", STARS_GRID), 1));
    keepWarm(group.addImage(*spriteUtils_.prepareTileSheet("spaceMist.png", MIST_GRID), 1));
    keepWarm(group.addImage(*spriteUtils_.prepareImageSheet(Sheet::PlanetAnimations), 1));
}

template <class Kind, class... Arguments>
void DisplayCache::enter(int count, Arguments&... arguments) {
    // Found by type, so pool_ must have exactly one shelf for each Kind.
    Shelf<Kind>& shelf = std::get<Shelf<Kind>>(pool_);
    for (int made = 0; made < count; ++made) {
        shelf.push_back({std::make_unique<Kind>(engine_, spriteUtils_, arguments...)});
        shelve(*shelf.back().object);
    }
}

void DisplayCache::cacheObjects(Group& poolGroup) {
    // Made before the props, because shelve() inserts each of them into it.
    poolGroup_ = poolGroup.addGroup();
    enter<Beams>(1);
    enter<FlyingFleet>(1, powerUpSystem_);
    // awardStars() borrows STAR_COUNT of both star types at the same time.
    enter<ExpandingStar>(STAR_COUNT);
    enter<SummaryStar>(STAR_COUNT);
}

void DisplayCache::clean() {
    for (const auto& object : std::exchange(warmUpObjects_, {})) {
        object.remove();
    }
    // The props go before the group that holds the shelved ones.
    pool_ = {};
    poolGroup_.remove();
}

void DisplayCache::shelve(Prop& prop) {
    prop.hide();
    prop.group()->isVisible = false;
    poolGroup_->insert(prop.group());
}

void DisplayCache::keepWarm(Handle<DisplayObject> object) {
    object->x = X_OFF_SCREEN;
    object->alpha = 0;
    object->isVisible = false;
    warmUpObjects_.push_back(std::move(object));
}

} // namespace kelbrin::vorthane
