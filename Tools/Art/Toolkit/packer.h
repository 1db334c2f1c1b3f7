// Finds each frame a place in its sheet.
#pragma once

#include "Toolkit/sheet.h"

namespace art {

// Gives every frame a place, apart from its neighbours, and settles the sheet's height. Throws if they do not fit.
void pack(Sheet& sheet);

} // namespace art
