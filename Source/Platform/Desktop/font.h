#pragma once

#include "Platform/Base/geometry.h"
#include "Platform/Desktop/sdl.h"
#include "Platform/Files/assets.h"

#include <SDL_ttf.h>

#include <unordered_map>

namespace kelbrin {

// The application's font: measured once and for all at a large size, rasterised at the size it is seen.
class Font {
public:
    // Draws and measures every letter once, so that a damaged font is a FatalError here rather than blank texts later.
    Font(const Assets& assets, const std::string& path);

    // Both throw FatalError for a text that the font cannot render.
    Size measure(const std::string& text, double size);
    // White on transparent. Empty for an empty text.
    sdl::Surface rasterise(const std::string& text, int pixelSize);

private:
    struct Library {
        Library() { TTF_Init(); }
        ~Library() { TTF_Quit(); }
    };
    using Face = std::unique_ptr<TTF_Font, sdl::Deleter<TTF_CloseFont>>;

    static Face open(const Assets& assets, const std::string& path);

    Library library_;
    Face ruler_;
    Face pen_;
    int penSize_ = 0;
    std::unordered_map<std::string, int> widths_;
};

} // namespace kelbrin
