// The two sheets of pictures that the maps stack into planets: halo, body, shadow, then clouds, bands or rings.
#pragma once

#include "Toolkit/sheet.h"

namespace art {

Sheet planets1();
Sheet planets2();

} // namespace art
