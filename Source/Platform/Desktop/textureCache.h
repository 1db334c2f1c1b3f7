#pragma once

#include "Platform/Desktop/imageLibrary.h"

#include <deque>
#include <map>

namespace kelbrin {

// A renderer's textures. Sheets are kept for good; texts, and images that are drawn whole as a splash screen is, only
// for as long as they are being drawn.
class TextureCache {
public:
    struct Picture {
        sdl::Texture texture;
        int width = 0;
        int height = 0;
        // Images only.
        InkMap ink;
        bool isKept = false;
        bool wasDrawn = true;
    };

    TextureCache(SDL_Renderer& renderer, ImageLibrary& library) : renderer_(renderer), library_(library) {}

    // Has the image decoded in the background, ahead of its first drawing. Images take turns, since the pixels of
    // each are in memory twice until it has been uploaded.
    void prepare(const Texture& image) { waiting_.push_back(image); }

    // For drawing `source` of it. Waits for the image if it is not ready. Throws FatalError if it is damaged, as
    // `endFrame` does.
    Picture& image(const Texture& image, const Rect& source);
    // Without a texture if there is nothing to see.
    const Picture& text(const std::string& text, int pixelSize);

    void endFrame();
    // After the graphics driver has lost the textures.
    void clear();

private:
    Picture& load(const Texture& image);
    Picture upload(const sdl::Surface& surface);
    void prepareNext();

    SDL_Renderer& renderer_;
    ImageLibrary& library_;
    // By texture id.
    std::map<int, Picture> images_;
    std::map<std::pair<int, std::string>, Picture> lines_;
    std::deque<Texture> waiting_;
    // The first of those waiting.
    std::future<DecodedImage> beingDecoded_;
};

} // namespace kelbrin
