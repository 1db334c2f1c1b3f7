/*
 * Hands out textures by path, reading an image's header on first use and answering from a map
 * after that. A texture's id is its index in the list of files, which is how drawing code gets
 * back to the file and has it decoded. Sizes are those of the plain image, even where a denser
 * file is drawn.
 */
#include "Platform/Desktop/imageLibrary.h"

#include "Platform/Base/fatalError.h"
#include "Platform/Desktop/pngFile.h"

#include <fmt/core.h>

namespace kelbrin {
namespace {

std::string denseSiblingOf(const std::string& path) {
    std::filesystem::path file{path};
    return file.replace_filename(file.stem().string() + "@2x" + file.extension().string()).string();
}

} // namespace

Texture ImageLibrary::loadImage(const std::string& path) {
    if (const auto known = textures_.find(path); known != textures_.end()) {
        return known->second;
    }
    const std::string sibling = denseSiblingOf(path);
    const bool isDense = assets_.find(sibling).has_value();
    const std::string& file = isDense ? sibling : path;
    const Size pixels = pngFile::sizeOf(assets_, file);
    const double density = isDense ? 2 : 1;
    // A dense file of 128 x 64 pixels counts as 64 x 32.
    const Size size{pixels.width / density, pixels.height / density};
    // Otherwise every frame described for the image would be cut from the wrong place.
    if (const Size plain = isDense ? pngFile::sizeOf(assets_, path) : size; plain != size) {
        throw FatalError(fmt::format("The image {} is {} x {} pixels, not twice the {} x {} of {}.", sibling,
                                     pixels.width, pixels.height, plain.width, plain.height, path));
    }
    // The id is the index that the next line fills, so the two must stay in this order.
    const Texture texture{static_cast<int>(files_.size()), size};
    files_.push_back(file);
    textures_.emplace(path, texture);
    if (onFirstUse) {
        onFirstUse(texture);
    }
    return texture;
}

const std::string& ImageLibrary::fileOf(const Texture& texture) const {
    return files_.at(texture.id);
}

std::future<DecodedImage> ImageLibrary::decode(const Texture& texture) const {
    // The file name is copied, as the list may grow meanwhile, but the assets are only referred to
    // and must outlive the task. A FatalError from decoding surfaces when the future is read.
    return std::async(std::launch::async, [&assets = assets_, file = files_.at(texture.id)] {
        sdl::Surface pixels = pngFile::decode(assets, file);
        InkMap ink{*pixels};
        return DecodedImage{std::move(pixels), std::move(ink)};
    });
}

} // namespace kelbrin
