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
    Font(const Assets& assets, const std::string& path);

    Size measure(const std::string& text, double size);
    // White on transparent. Empty for a text with nothing to draw.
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
