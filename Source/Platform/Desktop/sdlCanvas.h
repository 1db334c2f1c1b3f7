#pragma once

#include "Platform/Desktop/textureCache.h"
#include "Platform/Desktop/viewport.h"
#include "Platform/Display/display.h"

namespace kelbrin {

// Draws a display with an SDL renderer, be it a window's or one that works in memory.
class SdlCanvas : public Canvas {
public:
    SdlCanvas(SDL_Renderer& renderer, ImageLibrary& library);

    // One whole frame, not yet presented.
    void render(const Display& display);
    TextureCache& textures() { return textures_; }

private:
    using Picture = TextureCache::Picture;

    void drawImage(const Texture& texture, const Rect& source, Size size, const Paint& paint) override;
    void drawRectangle(Size size, const Paint& paint) override;
    void drawCircle(double radius, const Paint& paint) override;
    void drawText(const std::string& text, double size, const Paint& paint) override;
    void clipTo(const std::optional<Rect>& area) override;

    void copy(const Picture& picture, const SDL_Rect& source, const Transform& toSurface, const Paint& paint);
    void fill(const std::vector<Point>& convexOutline, const Paint& paint);
    SDL_FRect snapped(const Rect& area) const;

    SDL_Renderer& renderer_;
    TextureCache textures_;
    double positionsPerPixel_;
    Transform contentToSurface_;
    Rect visiblePixels_;
    bool isBlank_ = true;
};

} // namespace kelbrin
