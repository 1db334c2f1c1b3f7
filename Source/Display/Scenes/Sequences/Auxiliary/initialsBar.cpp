/*
 * Puts three character wheels on a coloured band, seeded from the stored initials, and joins their
 * values into one string when asked. Reading the initials also stores them, which closes the
 * circle to the next bar.
 */
#include "Display/Scenes/Sequences/Auxiliary/initialsBar.h"

#include "Display/Scenes/Sequences/Auxiliary/band.h"
#include "Persistence/generalDataStore.h"
#include "Platform/Base/utf8.h"

namespace kelbrin::vorthane {
namespace {

constexpr double WHEEL_XS[] = {-60, 0, 60};

} // namespace

InitialsBar::InitialsBar(Page& page, Style style) : generalDataStore_(page.context().generalDataStore) {
    const bool isRegular = style == Style::regular;
    addBand(page.context(), *page.group(), isRegular ? DARK_BAND : LIGHT_BAND);

    const Color ink = isRegular ? COLOUR_ON_DARK_BAND : BLACK;
    const ScrollButton::Colors colours{.text = ink, .arrow = ink, .pressedArrow = WHITE};
    // Split by characters, not bytes, so that each wheel gets a whole one. The seed is then cut or
    // filled up to three: nothing stored gives A, A, A, and "XY" gives X, Y, A.
    std::vector<std::string> seed = utf8::characters(generalDataStore_.getLastEnteredInitials().value_or(""));
    seed.resize(std::size(WHEEL_XS), "A");
    for (std::size_t index = 0; index < seed.size(); ++index) {
        // Built in place in a deque, which does not move the earlier wheels as it grows.
        wheels_.emplace_back(page.owner(), *page.group(), page.context().spriteUtils, seed[index], colours);
        wheels_.back().group()->x = WHEEL_XS[index];
    }
}

std::string InitialsBar::getInitials() {
    std::string initials;
    for (const ScrollButton& wheel : wheels_) {
        initials += wheel.getValue();
    }
    generalDataStore_.setLastEnteredInitials(initials);
    return initials;
}

} // namespace kelbrin::vorthane
