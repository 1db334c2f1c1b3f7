// Saves canvases as PNG files with straight alpha.
#pragma once

#include "Toolkit/canvas.h"

#include <filesystem>

namespace art {

void writePng(const Canvas& canvas, const std::filesystem::path& file);

} // namespace art
