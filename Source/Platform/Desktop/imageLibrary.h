#pragma once

#include "Platform/Desktop/font.h"
#include "Platform/Desktop/inkMap.h"
#include "Platform/Display/graphics.h"

#include <functional>
#include <future>
#include <vector>

namespace kelbrin {

struct DecodedImage {
    sdl::Surface pixels;
    InkMap ink;
};

// Knows the images and the font well enough to lay a screen out. It reads only an image's header: decoding is left to
// whoever draws, so a host without a window pays nothing for it.
class ImageLibrary : public Graphics {
public:
    // Told of each image when it is first asked for.
    std::function<void(const Texture&)> onFirstUse;

    ImageLibrary(const Assets& assets, const std::string& fontPath) : assets_(assets), font_(assets, fontPath) {}

    // Takes the image's "@2x" sibling in its place where there is one, which must be exactly twice its size.
    Texture loadImage(const std::string& path) override;
    Size measureText(const std::string& text, double size) override { return font_.measure(text, size); }

    // The file that is drawn: the "@2x" sibling where there is one.
    const std::string& fileOf(const Texture& texture) const;
    // On a thread of its own.
    std::future<DecodedImage> decode(const Texture& texture) const;
    Font& font() { return font_; }

private:
    const Assets& assets_;
    Font font_;
    std::unordered_map<std::string, Texture> textures_;
    // By texture id.
    std::vector<std::string> files_;
};

} // namespace kelbrin
