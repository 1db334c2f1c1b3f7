// Three character wheels on which the player dials the initials of a high score, starting from those entered last time.
#pragma once

#include "Display/Scenes/Sequences/Auxiliary/page.h"
#include "Widgets/scrollButton.h"

#include <deque>

namespace kelbrin::vorthane {

class InitialsBar {
public:
    enum class Style { regular, bw };

    // It is drawn on the page and goes with it.
    InitialsBar(Page& page, Style style);

    // Three characters. They are stored for the next bar to start from.
    std::string getInitials();

private:
    GeneralDataStore& generalDataStore_;
    std::deque<ScrollButton> wheels_;
};

} // namespace kelbrin::vorthane
