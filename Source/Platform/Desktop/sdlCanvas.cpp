/*
 * Turns a display's drawing calls into SDL render commands, one frame at a time. `render` works
 * out how content maps to the surface, clears to black and sets the clip, and then lets the
 * display call back into the draw methods, which rely on that mapping. Images and texts take their
 * textures from the cache and end in `copy`; circles and turned rectangles become triangles in
 * `fill`. The cache hears of the frame's end last, once everything drawn has been marked.
 */
#include "Platform/Desktop/sdlCanvas.h"

#include <numbers>

namespace kelbrin {
namespace {

// The corners lie on the circle, so the straight sides cut inside it by radius * (1 - cos(pi /
// 32)), about half a unit at a radius of 100.
constexpr int CIRCLE_SEGMENTS = 32;

int nearest(double value) {
    return static_cast<int>(std::lround(value));
}

// Rounds the edges and takes the size from them, so that areas sharing an edge still meet. 0.4 to
// 10.6 becomes 0 to 11: 11 pixels wide, though the length is 10.2.
SDL_Rect wholePixels(const Rect& area) {
    const SDL_Point corner{nearest(area.left), nearest(area.top)};
    return {corner.x, corner.y, nearest(area.right()) - corner.x, nearest(area.bottom()) - corner.y};
}

Rect toRect(const SDL_Rect& rect) {
    return {1.0 * rect.x, 1.0 * rect.y, 1.0 * rect.w, 1.0 * rect.h};
}

SDL_Color toSdl(const Color& color) {
    // The clamp comes before the cast, which is undefined for a value outside a Uint8's range. The
    // half makes it round: 127.6 gives 128.
    const auto channel = [](double value) { return static_cast<Uint8>(std::clamp(value + 0.5, 0.0, 255.0)); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

SDL_BlendMode toSdl(BlendMode mode) {
    return mode == BlendMode::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

double lengthOf(Point vector) {
    return std::hypot(vector.x, vector.y);
}

bool worksInMemory(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

} // namespace

SdlCanvas::SdlCanvas(SDL_Renderer& renderer, ImageLibrary& library)
    : renderer_(renderer), textures_(renderer, library), positionsPerPixel_(worksInMemory(renderer) ? 1 : 16) {}

void SdlCanvas::render(const Display& display) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&renderer_, &width, &height);
    const Viewport viewport{display.screen(), {static_cast<double>(width), static_cast<double>(height)}};
    contentToSurface_ = viewport.contentToSurface();
    visiblePixels_ = contentToSurface_.apply(viewport.visibleArea());

    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&renderer_);
    isBlank_ = true;
    // Needs `visiblePixels_` from above. SDL keeps a clip rectangle between frames, so the last
    // one of the previous frame would otherwise still apply.
    clipTo(std::nullopt);
    display.draw(*this);
    textures_.endFrame();
}

void SdlCanvas::drawImage(const Texture& texture, const Rect& source, Size size, const Paint& paint) {
    const Transform toSurface = contentToSurface_ * paint.toContent;
    // Comes before the cache is asked, so an image out of sight is neither loaded nor marked as
    // drawn.
    if (!toSurface.apply(Rect::centredOn({}, size)).overlaps(visiblePixels_)) {
        return;
    }
    Picture& picture = textures_.image(texture, source);
    // Picture pixels per unit of the texture's size. A picture 1024 pixels wide for a size of 512
    // gives 2, so a source 20 wide at 10 becomes a frame 40 wide at 20.
    const double density = picture.width / texture.size.width;
    const SDL_Rect frame = wholePixels(Transform{{density, 0}, {0, density}, {}}.apply(source));
    const Point unitsAPixel{size.width / frame.w, size.height / frame.h};
    const Transform pixelsToSurface = toSurface * Transform{{unitsAPixel.x, 0}, {0, unitsAPixel.y}, {}};
    for (const SDL_Rect& island : picture.ink.islandsIn(frame)) {
        // Each island is shifted by its centre's distance from the frame's, so it lands where the
        // whole frame would have put it.
        const Point offset = toRect(island).centre() - toRect(frame).centre();
        copy(picture, island, pixelsToSurface * Transform{.origin = offset}, paint);
    }
}

void SdlCanvas::drawRectangle(Size size, const Paint& paint) {
    // A black backdrop would only fill the whole frame a second time.
    if (isBlank_ && paint.color == BLACK) {
        return;
    }
    isBlank_ = false;
    const Rect box = Rect::centredOn({}, size);
    const Transform toSurface = contentToSurface_ * paint.toContent;
    if (!toSurface.isAxisAligned()) {
        fill({{box.left, box.top}, {box.right(), box.top}, {box.right(), box.bottom()}, {box.left, box.bottom()}},
             paint);
        return;
    }
    const SDL_Color color = toSdl(paint.color);
    const bool isOpaque = color.a == SDL_ALPHA_OPAQUE && paint.blendMode == BlendMode::Normal;
    const SDL_Rect area = wholePixels(toSurface.apply(box));
    SDL_SetRenderDrawBlendMode(&renderer_, isOpaque ? SDL_BLENDMODE_NONE : toSdl(paint.blendMode));
    SDL_SetRenderDrawColor(&renderer_, color.r, color.g, color.b, color.a);
    if (area.w > 0 && area.h > 0) {
        SDL_RenderFillRect(&renderer_, &area);
    }
}

void SdlCanvas::drawCircle(double radius, const Paint& paint) {
    std::vector<Point> outline;
    for (int segment = 0; segment < CIRCLE_SEGMENTS; ++segment) {
        const double angle = 2 * std::numbers::pi * segment / CIRCLE_SEGMENTS;
        outline.push_back(Point{std::cos(angle), std::sin(angle)} * radius);
    }
    fill(outline, paint);
}

void SdlCanvas::drawText(const std::string& text, double size, const Paint& paint) {
    Transform toSurface = contentToSurface_ * paint.toContent;
    // Text is rasterised at its final size, not stretched: size 20 at a scale of 1.5 takes 30
    // pixels, and the scale is divided out of the axes below. A scale of zero returns before that
    // division.
    const double scale = lengthOf(toSurface.yAxis);
    const int pixelSize = nearest(size * scale);
    if (pixelSize < 1) {
        return;
    }
    const Picture& picture = textures_.text(text, pixelSize);
    if (!picture.texture) {
        return;
    }
    // Pixel for pixel, and on whole pixels, so that it stays sharp.
    const SDL_Rect whole{0, 0, picture.width, picture.height};
    // The corner is rounded, not the centre, since an odd size has its centre on a half: 101
    // pixels centred at 200.3 start at 149.8, go to 150, and are then centred at 200.5.
    const Point half = toRect(whole).centre();
    const Point corner = toSurface.origin - half;
    toSurface = {toSurface.xAxis * (1 / scale), toSurface.yAxis * (1 / scale),
                 Point{std::round(corner.x), std::round(corner.y)} + half};
    copy(picture, whole, toSurface, paint);
}

void SdlCanvas::clipTo(const std::optional<Rect>& area) {
    const SDL_Rect visible = wholePixels(visiblePixels_);
    const SDL_Rect wanted = area ? wholePixels(contentToSurface_.apply(*area)) : visible;
    SDL_Rect clip{};
    SDL_IntersectRect(&visible, &wanted, &clip);
    SDL_RenderSetClipRect(&renderer_, &clip);
}

// `toSurface` takes the source's pixels, measured from its centre.
void SdlCanvas::copy(const Picture& picture, const SDL_Rect& source, const Transform& toSurface, const Paint& paint) {
    isBlank_ = false;
    SDL_Texture* texture = picture.texture.get();
    const SDL_Color color = toSdl(paint.color);
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_SetTextureBlendMode(texture, toSdl(paint.blendMode));

    const Size size = toRect(source).size();
    const auto& [xAxis, yAxis, centre] = toSurface;
    if (toSurface.isAxisAligned() && xAxis.x > 0 && yAxis.y > 0) {
        const SDL_FRect area = snapped(toSurface.apply(Rect::centredOn({}, size)));
        SDL_RenderCopyF(&renderer_, texture, &source, &area);
        return;
    }
    // Laid out unturned around `centre`, because SDL turns it about its own middle when given no
    // pivot.
    const SDL_FRect area =
        snapped(Rect::centredOn(centre, {size.width * lengthOf(xAxis), size.height * lengthOf(yAxis)}));
    // A negative determinant means mirrored axes. A vertical flip is enough for either direction,
    // as the angle follows the x axis: axes (-1, 0) and (0, 1) give 180 degrees, and a vertical
    // flip turned that far is a horizontal one.
    const bool isMirrored = xAxis.x * yAxis.y < xAxis.y * yAxis.x;
    SDL_RenderCopyExF(&renderer_, texture, &source, &area, std::atan2(xAxis.y, xAxis.x) * 180 / std::numbers::pi,
                      nullptr, isMirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void SdlCanvas::fill(const std::vector<Point>& convexOutline, const Paint& paint) {
    const Transform toSurface = contentToSurface_ * paint.toContent;
    isBlank_ = false;
    std::vector<SDL_Vertex> triangles;
    // A fan around the first corner, which fits the outline only if it is convex. Four corners
    // make 2 triangles, and a circle's 32 make 30.
    for (std::size_t corner = 2; corner < convexOutline.size(); ++corner) {
        for (const Point local : {convexOutline[0], convexOutline[corner - 1], convexOutline[corner]}) {
            const Point point = toSurface.apply(local);
            triangles.push_back({{static_cast<float>(point.x), static_cast<float>(point.y)}, toSdl(paint.color), {}});
        }
    }
    SDL_SetRenderDrawBlendMode(&renderer_, toSdl(paint.blendMode));
    SDL_RenderGeometry(&renderer_, nullptr, triangles.data(), static_cast<int>(triangles.size()), nullptr, 0);
}

// Edges are snapped, not corner and size, so that neighbouring tiles share an edge exactly and no seam opens.
SDL_FRect SdlCanvas::snapped(const Rect& area) const {
    // At 16 positions a pixel, 10.04 goes to 161 / 16 = 10.0625. The tie breaker treats an edge
    // that arithmetic left just under a half as a half: at one position a pixel, 2.4999999 goes to
    // 3, as 2.5 does.
    const auto snap = [this](double edge) {
        constexpr double TIE_BREAKER = 1e-6;
        return static_cast<float>(std::floor(edge * positionsPerPixel_ + 0.5 + TIE_BREAKER) / positionsPerPixel_);
    };
    const SDL_FPoint corner{snap(area.left), snap(area.top)};
    return {corner.x, corner.y, snap(area.right()) - corner.x, snap(area.bottom()) - corner.y};
}

} // namespace kelbrin
