#pragma once

#include "Platform/Desktop/imageLibrary.h"
#include "Platform/Desktop/viewport.h"
#include "Platform/Display/display.h"

#include <map>

namespace kelbrin {

// Draws a display with an SDL renderer, be it a window's or one that works in memory.
class SdlCanvas : public Canvas {
public:
    SdlCanvas(SDL_Renderer& renderer, ImageLibrary& library);

    // Decodes and uploads an image ahead of its first drawing.
    void prepare(const Texture& texture) { pictureOf(texture); }
    // One whole frame, not yet presented.
    void render(const Display& display);
    // After the graphics driver has lost them.
    void forgetTextures();

private:
    struct Picture {
        sdl::Texture texture;
        int width = 0;
        int height = 0;
        bool wasDrawn = true;
    };

    void drawImage(const Texture& texture, const Rect& source, Size size, const Paint& paint) override;
    void drawRectangle(Size size, const Paint& paint) override;
    void drawCircle(double radius, const Paint& paint) override;
    void drawText(const std::string& text, double size, const Paint& paint) override;
    void clipTo(const std::optional<Rect>& area) override;

    Picture upload(const sdl::Surface& surface);
    Picture& pictureOf(const Texture& texture);
    void copy(const Picture& picture, const SDL_Rect& source, Size size, const Transform& toSurface,
              const Paint& paint);
    void fill(const std::vector<Point>& convexOutline, const Paint& paint);
    SDL_FRect snapped(const Rect& area) const;

    SDL_Renderer& renderer_;
    ImageLibrary& library_;
    double positionsPerPixel_;
    Transform contentToSurface_;
    Rect visiblePixels_;
    std::vector<Picture> images_;
    std::map<std::pair<int, std::string>, Picture> texts_;
};

} // namespace kelbrin
