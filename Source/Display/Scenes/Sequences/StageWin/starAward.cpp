/*
 * Borrows a place and a burst for each star and holds them in awardStars() for as long as it runs.
 * The earned stars burst one after another, each filling its place when its tween ends, and then
 * flourish together. The pauses run even when no star was earned.
 */
#include "Display/Scenes/Sequences/StageWin/starAward.h"

#include "Audio/sounds.h"
#include "Display/Scenes/Sequences/Auxiliary/page.h"
#include "Display/Scenes/Sequences/displayCache.h"
#include "Persistence/generalDataStore.h"
#include "Specifications/gameConstants.h"

#include <span>

namespace kelbrin::vorthane {
namespace {

constexpr double STAR_SPACING = 105;
constexpr double Y_STARS = 425;
constexpr double Y_EXTRA_CREDIT = 356;
constexpr double EXTRA_CREDIT_SIZE = 38;

constexpr Millis PAUSE_BEFORE_STARS = 500ms;
constexpr Millis TIME_BETWEEN_STARS = 600ms;
constexpr TweenTarget EXPANSION{.time = 800ms, .xScale = 3.5, .yScale = 3.5};
constexpr Millis PAUSE_BEFORE_FLOURISH = 2000ms;
constexpr Millis FLOURISH_TIME = 1500ms;

struct Star {
    Loan<SummaryStar> place;
    Loan<ExpandingStar> burst;
};

std::array<Star, STAR_COUNT> borrowStars(const SequenceContext& context) {
    std::array<Star, STAR_COUNT> stars;
    for (int index = 1; Star & star : stars) {
        star.place = context.displayCache.borrowInto<SummaryStar>(context.transitionLayer, index);
        // Indices 1, 2 and 3 give x = -105, 0 and 105, a row centred on 0.
        star.place->group()->moveTo({(index - 2) * STAR_SPACING, context.onScreen(Y_STARS)});
        star.place->show();
        star.burst = context.displayCache.borrowInto<ExpandingStar>(context.transitionLayer, index);
        star.burst->group()->moveTo({0, context.onScreen(CONTENT_HEIGHT / 2)});
        ++index;
    }
    return stars;
}

// The callback keeps a reference to the star, which must outlive the 800 ms tween. Bursts start
// 600 ms apart and so overlap by 200 ms, with the newer one in front.
void burst(Owner& owner, const Star& star) {
    star.burst->group()->toFront();
    star.burst->show();
    owner.tween(star.burst->group(), EXPANSION, [&star] {
        star.burst->hide();
        star.place->fill();
    });
}

} // namespace

Task awardStars(SequenceContext context, int starCount, Color colour) {
    const auto stars = borrowStars(context);
    // starCount must lie between 0 and STAR_COUNT; first() is undefined beyond the end of the
    // array.
    const auto earned = std::span{stars}.first(starCount);
    // Declared after the stars, so it is destroyed before them.
    Page page{context, colour};
    co_await page.owner().after(PAUSE_BEFORE_STARS);

    for (const Star& star : earned) {
        context.sounds.play(SoundEffect::vStar2);
        burst(page.owner(), star);
        co_await page.owner().after(TIME_BETWEEN_STARS);
    }
    // The last burst has 600 + 2000 ms to finish its 800 ms, so its place is filled before the
    // flourish.
    co_await page.owner().after(PAUSE_BEFORE_FLOURISH);

    if (!earned.empty()) {
        context.sounds.play(SoundEffect::vStar);
    }
    for (const Star& star : earned) {
        star.place->flourish();
    }
    if (starCount == STAR_COUNT) {
        page.addText("+EXTRA CREDIT+", Y_EXTRA_CREDIT, EXTRA_CREDIT_SIZE);
        context.generalDataStore.addCredits(1);
    }
    co_await page.owner().after(FLOURISH_TIME);
}

} // namespace kelbrin::vorthane
