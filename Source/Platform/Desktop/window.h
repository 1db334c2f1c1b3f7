#pragma once

#include "Platform/Desktop/sdl.h"
#include "Platform/Desktop/viewport.h"
#include "Platform/application.h"

namespace kelbrin {

// The application's resizable window with its renderer.
class Window {
public:
    // Throws FatalError if there is no display.
    Window(const Application& application, bool waitsForRefresh);

    SDL_Renderer& renderer() { return *renderer_; }
    // At once, while what the window draws with stays until it goes.
    void hide() { SDL_HideWindow(window_.get()); }
    // In the units of mouse positions, which on a dense display are larger than pixels.
    Size size() const;
    Point toContent(Point inWindow) const { return Viewport{screen_, size()}.toContent(inWindow); }
    Point toWindow(Point inContent) const { return Viewport{screen_, size()}.contentToSurface().apply(inContent); }

private:
    struct Video {
        Video();
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    Screen screen_;
    Video video_;
    sdl::Window window_;
    sdl::Renderer renderer_;
};

} // namespace kelbrin
