// The still leaves of the display tree.
#pragma once

#include "Platform/Display/displayObject.h"
#include "Platform/Display/imageSheet.h"

namespace kelbrin {

// The size is public and read anew at each call, so a change to it shows in both the bounds and
// the drawing. The bounds lie round the origin: a size of 40 by 20 spans -20 to 20 across and -10
// to 10 down.
class Rectangle : public DisplayObject {
public:
    Size size;

    Rectangle(Display& display, Size initialSize) : DisplayObject(display), size(initialSize) {}

    std::optional<Rect> localBounds() const override { return Rect::centredOn({}, size); }
    void draw(Canvas& canvas, const Paint& paint) const override { canvas.drawRectangle(size, paint); }
};

class Circle : public DisplayObject {
public:
    double radius;

    Circle(Display& display, double initialRadius) : DisplayObject(display), radius(initialRadius) {}

    // The square round the circle: a radius of 5 gives 10 by 10.
    std::optional<Rect> localBounds() const override { return Rect::centredOn({}, {2 * radius, 2 * radius}); }
    void draw(Canvas& canvas, const Paint& paint) const override { canvas.drawCircle(radius, paint); }
};

// One line in the application's font.
class Text : public DisplayObject {
public:
    Text(Display& display, std::string text, double fontSize);

    const std::string& text() const { return text_; }
    // Also measures the new text, at the font size given on construction, so the bounds follow the
    // text.
    void setText(std::string text);
    double fontSize() const { return fontSize_; }

    std::optional<Rect> localBounds() const override { return Rect::centredOn({}, size_); }
    void draw(Canvas& canvas, const Paint& paint) const override { canvas.drawText(text_, fontSize_, paint); }

private:
    std::string text_;
    double fontSize_;
    Size size_;
};

// A whole image file, or one frame of a sheet.
class Image : public DisplayObject {
public:
    Image(Display& display, const Texture& texture, Size size);
    // Throws FatalError for a frame that the sheet lacks.
    Image(Display& display, const ImageSheet& sheet, int frame);

    std::optional<Rect> localBounds() const override { return Rect::centredOn({}, size_); }
    void draw(Canvas& canvas, const Paint& paint) const override { canvas.drawImage(texture_, source_, size_, paint); }

protected:
    // Replaces texture, source and size together, or throws before it changes any of them. Sprite
    // calls it for each position it shows.
    void showFrame(const ImageSheet& sheet, int frame);

private:
    Texture texture_;
    // The part of the texture to draw, while size_ is how large it appears. The two differ when a
    // whole image is given another size.
    Rect source_;
    Size size_;
};

} // namespace kelbrin
