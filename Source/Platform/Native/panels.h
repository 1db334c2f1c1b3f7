// The look of what NativeUi shows. All in content coordinates.
#pragma once

#include "Platform/Display/display.h"
#include "Platform/Time/owner.h"

namespace kelbrin::panels {

// A dark veil over the whole screen that takes every touch.
Handle<Group> addVeil(Display& display, const Owner& owner);

void drawAlert(Display& display, Group& veil, const Owner& owner, const std::string& title, const std::string& message,
               const std::vector<std::string>& buttons, const std::function<void(std::size_t)>& onButton);

inline constexpr int SPINNER_DOTS = 12;
Handle<Group> drawSpinner(Display& display, Group& veil);

Handle<Group> drawAddressPanel(Display& display, const Rect& area, const std::string& url);

} // namespace kelbrin::panels
