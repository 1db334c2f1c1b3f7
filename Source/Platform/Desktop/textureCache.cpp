/*
 * Makes textures for images and lines of text on first use, and at the end of a frame drops those
 * that are neither kept nor drawn in it. It then looks in on the background decoding, without
 * waiting for it. While `beingDecoded_` is valid, its image is at the front of `waiting_`, and
 * `load` takes the result and the entry away together.
 */
#include "Platform/Desktop/textureCache.h"

#include "Platform/Base/fatalError.h"

#include <fmt/core.h>

namespace kelbrin {

namespace {

void dropUndrawn(auto& pictures) {
    std::erase_if(pictures, [](const auto& entry) { return !entry.second.isKept && !entry.second.wasDrawn; });
    for (auto& [key, picture] : pictures) {
        picture.wasDrawn = false;
    }
}

} // namespace

TextureCache::Picture& TextureCache::image(const Texture& image, const Rect& source) {
    Picture& picture = load(image);
    // Set after `load`, which replaces the whole entry when it uploads. Drawing only a part marks
    // a sheet; an image drawn whole may go, even if `prepareNext` had kept it.
    picture.isKept = source.size() != image.size;
    picture.wasDrawn = true;
    return picture;
}

TextureCache::Picture& TextureCache::load(const Texture& image) {
    Picture& picture = images_[image.id];
    if (!picture.texture) {
        const bool isUnderWay = beingDecoded_.valid() && waiting_.front().id == image.id;
        DecodedImage decoded = isUnderWay ? beingDecoded_.get() : library_.decode(image).get();
        picture = upload(decoded.pixels);
        picture.ink = std::move(decoded.ink);
        std::erase_if(waiting_, [&](const Texture& other) { return other.id == image.id; });
        if (!picture.texture) {
            throw FatalError(
                fmt::format("The graphics driver refused the image {}: {}", library_.fileOf(image), SDL_GetError()));
        }
    }
    return picture;
}

const TextureCache::Picture& TextureCache::text(const std::string& text, int pixelSize) {
    auto line = lines_.find({pixelSize, text});
    if (line == lines_.end()) {
        const sdl::Surface drawn = library_.font().rasterise(text, pixelSize);
        // Text with nothing to see is stored too, without a texture, so that it is not rasterised
        // again in each frame that draws it.
        Picture picture = upload(drawn);
        if (drawn && !picture.texture) {
            throw FatalError(fmt::format("The graphics driver refused the text \"{}\": {}", text, SDL_GetError()));
        }
        line = lines_.emplace(std::pair{pixelSize, text}, std::move(picture)).first;
    }
    line->second.wasDrawn = true;
    return line->second;
}

void TextureCache::endFrame() {
    dropUndrawn(images_);
    dropUndrawn(lines_);
    prepareNext();
}

void TextureCache::clear() {
    // Images waiting or being decoded stay in line, since their pixels are not yet with the
    // driver.
    images_.clear();
    lines_.clear();
}

TextureCache::Picture TextureCache::upload(const sdl::Surface& surface) {
    if (!surface) {
        return {};
    }
    Picture picture{sdl::Texture{SDL_CreateTextureFromSurface(&renderer_, surface.get())}, surface->w, surface->h};
    SDL_SetTextureScaleMode(picture.texture.get(), SDL_ScaleModeLinear);
    return picture;
}

void TextureCache::prepareNext() {
    if (beingDecoded_.valid() && beingDecoded_.wait_for(std::chrono::seconds{0}) == std::future_status::ready) {
        // Passes a copy, since `load` removes the entry from `waiting_` while still using its
        // argument. Kept, or `endFrame` would drop it if its first drawing were some frames away.
        load(Texture{waiting_.front()}).isKept = true;
    }
    if (!beingDecoded_.valid() && !waiting_.empty()) {
        beingDecoded_ = library_.decode(waiting_.front());
    }
}

} // namespace kelbrin
