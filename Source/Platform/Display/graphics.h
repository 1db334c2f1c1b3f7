// What the display needs of a host: images and text metrics to lay things out, and a canvas to draw them on.
#pragma once

#include "Platform/Base/color.h"
#include "Platform/Base/geometry.h"

#include <optional>
#include <string>

namespace kelbrin {

// In pixels, on either side. Twice the largest image that the art tools make, and small enough that one decoded image
// costs 64 MB at most.
inline constexpr int LARGEST_IMAGE_SIDE = 4096;

struct Texture {
    int id = 0;
    // In logical units, whatever the density of the file that the host chose.
    Size size;
};

class Graphics {
public:
    virtual ~Graphics() = default;

    // `path` starts with "Assets/". An image is loaded once and kept. Throws FatalError, naming the file, for one that
    // is missing, damaged or larger than LARGEST_IMAGE_SIDE.
    virtual Texture loadImage(const std::string& path) = 0;
    // One line in the application's font. The same on every host and at every window size.
    virtual Size measureText(const std::string& text, double size) = 0;
};

enum class BlendMode { Normal, Add };

// How one thing is drawn: centred on the origin of `toContent`.
struct Paint {
    Transform toContent;
    Color color;
    BlendMode blendMode = BlendMode::Normal;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void drawImage(const Texture& texture, const Rect& source, Size size, const Paint& paint) = 0;
    virtual void drawRectangle(Size size, const Paint& paint) = 0;
    virtual void drawCircle(double radius, const Paint& paint) = 0;
    virtual void drawText(const std::string& text, double size, const Paint& paint) = 0;
    // In content coordinates.
    virtual void clipTo(const std::optional<Rect>& area) = 0;
};

} // namespace kelbrin
