#include "Platform/Desktop/font.h"

#include "Platform/Base/fatalError.h"

#include <fmt/core.h>

#include <utility>

namespace kelbrin {
namespace {

// Large enough that whole pixels measure any size in use to a fraction of a unit.
constexpr int RULER_SIZE = 250;
constexpr std::size_t MAXIMUM_WIDTHS_KEPT = 2048;

} // namespace

Font::Font(const Assets& assets, const std::string& path) : ruler_(open(assets, path)), pen_(open(assets, path)) {}

Font::Face Font::open(const Assets& assets, const std::string& path) {
    Face face{TTF_OpenFont(assets.locate(path).c_str(), RULER_SIZE)};
    if (!face) {
        throw FatalError(fmt::format("The font {} is damaged: {}", path, TTF_GetError()));
    }
    // Hinting would make a text's width depend on the size of the window.
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

Size Font::measure(const std::string& text, double size) {
    if (widths_.size() >= MAXIMUM_WIDTHS_KEPT) {
        widths_.clear();
    }
    const auto [width, isNew] = widths_.try_emplace(text, 0);
    if (isNew && !text.empty()) {
        TTF_SizeUTF8(ruler_.get(), text.c_str(), &width->second, nullptr);
    }
    return {width->second * size / RULER_SIZE, TTF_FontHeight(ruler_.get()) * size / RULER_SIZE};
}

sdl::Surface Font::rasterise(const std::string& text, int pixelSize) {
    if (std::exchange(penSize_, pixelSize) != pixelSize) {
        TTF_SetFontSize(pen_.get(), pixelSize);
    }
    return sdl::Surface{TTF_RenderUTF8_Blended(pen_.get(), text.c_str(), SDL_Color{255, 255, 255, 255})};
}

} // namespace kelbrin
