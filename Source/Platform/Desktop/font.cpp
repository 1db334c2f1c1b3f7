#include "Platform/Desktop/font.h"

#include "Platform/Base/fatalError.h"
#include "Platform/Base/utf8.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace kelbrin {
namespace {

// Large enough that whole pixels measure any size in use to a fraction of a unit.
constexpr int RULER_SIZE = 250;
constexpr std::size_t MAXIMUM_WIDTHS_KEPT = 2048;
// Every letter that the font holds but the space. A font cut short still opens, as its tables come first in the file,
// and then draws nothing, or fails, for each letter whose outline is gone: so each is drawn once at the start.
constexpr char PROOF_LETTERS[] = "!\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
                                 "abcdefghijklmnopqrstuvwxyz{|}~±§";
constexpr int PROOF_SIZE = 16;

bool hasInk(const SDL_Surface& surface) {
    for (int y = 0; y < surface.h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
        if (std::any_of(row, row + surface.w, [&](Uint32 pixel) { return (pixel & surface.format->Amask) != 0; })) {
            return true;
        }
    }
    return false;
}

} // namespace

Font::Font(const Assets& assets, const std::string& path) : ruler_(open(assets, path)), pen_(open(assets, path)) {
    for (const std::string& letter : utf8::characters(PROOF_LETTERS)) {
        try {
            if (measure(letter, PROOF_SIZE).width <= 0 || !hasInk(*rasterise(letter, PROOF_SIZE))) {
                throw FatalError(fmt::format("\"{}\" draws nothing", letter));
            }
        } catch (const FatalError& error) {
            throw FatalError(fmt::format("The font {} is damaged: {}", path, error.what()));
        }
    }
}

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
    if (isNew && !text.empty() && TTF_SizeUTF8(ruler_.get(), text.c_str(), &width->second, nullptr) != 0) {
        widths_.erase(width);
        throw FatalError(fmt::format("The text \"{}\" cannot be measured: {}", text, TTF_GetError()));
    }
    return {width->second * size / RULER_SIZE, TTF_FontHeight(ruler_.get()) * size / RULER_SIZE};
}

sdl::Surface Font::rasterise(const std::string& text, int pixelSize) {
    if (std::exchange(penSize_, pixelSize) != pixelSize) {
        TTF_SetFontSize(pen_.get(), pixelSize);
    }
    if (text.empty()) {
        return {};
    }
    sdl::Surface surface{TTF_RenderUTF8_Blended(pen_.get(), text.c_str(), SDL_Color{255, 255, 255, 255})};
    if (!surface) {
        throw FatalError(fmt::format("The text \"{}\" cannot be drawn: {}", text, TTF_GetError()));
    }
    return surface;
}

} // namespace kelbrin
