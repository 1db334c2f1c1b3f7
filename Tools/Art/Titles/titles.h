// The single pictures: the title's logo, the two splash screens and the two share buttons.
#pragma once

#include "Toolkit/portfolio.h"

namespace art {

Picture logo();
Picture publisherSplash();
Picture makerSplash();
Picture messageButton();
Picture broadcastButton();

} // namespace art
