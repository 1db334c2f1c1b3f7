#include "Platform/Desktop/imageLibrary.h"

#include "Platform/Base/fatalError.h"
#include "Platform/Desktop/quietLibraries.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <fstream>

namespace kelbrin {
namespace {

std::string denseSiblingOf(const std::string& path) {
    std::filesystem::path file{path};
    return file.replace_filename(file.stem().string() + "@2x" + file.extension().string()).string();
}

Size pixelSizeOf(const Assets& assets, const std::string& path) {
    struct {
        char signature[8];
        char chunkHead[8];
        Uint32 width;
        Uint32 height;
    } header{};
    std::ifstream file{assets.locate(path), std::ios::binary};
    if (!file.read(reinterpret_cast<char*>(&header), sizeof header) ||
        std::string_view{header.signature, sizeof header.signature} != "\x89PNG\r\n\x1a\n") {
        throw FatalError(fmt::format("The image {} is damaged: it is not a PNG file.", path));
    }
    return {static_cast<double>(SDL_SwapBE32(header.width)), static_cast<double>(SDL_SwapBE32(header.height))};
}

} // namespace

Texture ImageLibrary::loadImage(const std::string& path) {
    if (const auto known = textures_.find(path); known != textures_.end()) {
        return known->second;
    }
    const std::string sibling = denseSiblingOf(path);
    const bool isDense = assets_.find(sibling).has_value();
    const std::string& file = isDense ? sibling : path;
    const Size pixels = pixelSizeOf(assets_, file);
    const double density = isDense ? 2 : 1;
    const Texture texture{static_cast<int>(files_.size()), {pixels.width / density, pixels.height / density}};
    files_.push_back(file);
    textures_.emplace(path, texture);
    if (onFirstUse) {
        onFirstUse(texture);
    }
    return texture;
}

sdl::Surface ImageLibrary::decode(const Texture& texture) const {
    const std::string& file = files_.at(texture.id);
    const QuietLibraries quiet;
    sdl::Surface surface{IMG_Load(assets_.locate(file).c_str())};
    if (!surface) {
        throw FatalError(fmt::format("The image {} is damaged: {}", file, IMG_GetError()));
    }
    return surface;
}

} // namespace kelbrin
