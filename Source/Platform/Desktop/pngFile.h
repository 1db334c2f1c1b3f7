// Reads PNG files with libpng itself rather than SDL_image, which would let it print its own complaints. Both functions
// may run on any thread, and throw FatalError.
#pragma once

#include "Platform/Base/geometry.h"
#include "Platform/Desktop/sdl.h"
#include "Platform/Files/assets.h"

namespace kelbrin::pngFile {

// In pixels, from the header alone. Both refuse an image larger than LARGEST_IMAGE_SIDE.
Size sizeOf(const Assets& assets, const std::string& path);

sdl::Surface decode(const Assets& assets, const std::string& path);

} // namespace kelbrin::pngFile
