/*
 * Opens the application's window at the largest scale, from half to double, that the first
 * display's usable area has room for. The video subsystem must be running before the window is
 * made and must outlast it, which the order of the members in the class sees to: they are built
 * from the top and destroyed from the bottom. The window stays hidden until it has a renderer and
 * a minimum size.
 */
#include "Platform/Desktop/window.h"

#include "Platform/Base/fatalError.h"

#include <fmt/core.h>

namespace kelbrin {
namespace {

constexpr double PREFERRED_SCALE = 2;
constexpr double SMALLEST_SCALE = 0.5;
// The frame's height is not known until the window is up.
constexpr int ROOM_FOR_TITLE_BAR = 48;

// With an area of 320 by 480 and 1280 by 768 usable, the width allows 4 and the height (768 - 48)
// / 480 = 1.5, so the result is 1.5.
double scaleThatFits(const Rect& area) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
        return PREFERRED_SCALE;
    }
    const double fitting = std::min(desktop.w / area.width, (desktop.h - ROOM_FOR_TITLE_BAR) / area.height);
    return std::clamp(fitting, SMALLEST_SCALE, PREFERRED_SCALE);
}

} // namespace

Window::Video::Video() {
    // A finger must not also arrive as the mouse, nor the mouse as a finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw FatalError(fmt::format("There is no display to open a window on: {}", SDL_GetError()));
    }
    // With no display SDL falls back on a driver that shows nothing.
    if (const std::string_view driver = SDL_GetCurrentVideoDriver();
        (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // A constructor that throws never gets its destructor run, so the subsystem is shut down
        // here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw FatalError("There is no display to open a window on.");
    }
}

Window::Window(const Application& application, bool waitsForRefresh) : screen_(application.screen) {
    const Rect area = screen_.visibleArea();
    const double scale = scaleThatFits(area);
    window_.reset(SDL_CreateWindow(application.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(area.width * scale), static_cast<int>(area.height * scale),
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (window_) {
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, waitsForRefresh ? SDL_RENDERER_PRESENTVSYNC : 0));
    }
    // Without a window no renderer is tried, so this one test covers both failures.
    if (!renderer_) {
        throw FatalError(fmt::format("The window could not be opened: {}", SDL_GetError()));
    }
    SDL_SetWindowMinimumSize(window_.get(), static_cast<int>(area.width * SMALLEST_SCALE),
                             static_cast<int>(area.height * SMALLEST_SCALE));
    SDL_ShowWindow(window_.get());
}

Size Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

} // namespace kelbrin
