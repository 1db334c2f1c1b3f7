/*
 * Keeps the size of a text or image in step with what it shows, since bounds and drawing both use
 * the stored size.
 */
#include "Platform/Display/shapes.h"

#include "Platform/Base/fatalError.h"
#include "Platform/Display/display.h"

#include <fmt/core.h>

namespace kelbrin {

Text::Text(Display& display, std::string text, double fontSize) : DisplayObject(display), fontSize_(fontSize) {
    setText(std::move(text));
}

void Text::setText(std::string text) {
    text_ = std::move(text);
    size_ = display().graphics().measureText(text_, fontSize_);
}

Image::Image(Display& display, const Texture& texture, Size size)
    : DisplayObject(display), texture_(texture), source_{0, 0, texture.size.width, texture.size.height}, size_(size) {}

// The base is built first, and showFrame then fills the texture, source and size.
Image::Image(Display& display, const ImageSheet& sheet, int frame) : DisplayObject(display) {
    showFrame(sheet, frame);
}

void Image::showFrame(const ImageSheet& sheet, int frame) {
    if (!sheet.hasFrame(frame)) {
        throw FatalError(fmt::format("An image sheet of {} frames has no frame {}.", sheet.frames.size(), frame));
    }
    texture_ = sheet.texture;
    // Frames count from 1 and the vector from 0, so frame 3 is frames[2]; the check above keeps
    // the index in range.
    source_ = sheet.frames[frame - 1];
    size_ = source_.size();
}

} // namespace kelbrin
