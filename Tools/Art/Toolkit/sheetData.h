// Writes the JSON files that tell the game what is where in a sheet.
#pragma once

#include "Toolkit/sheet.h"

#include <filesystem>

namespace art {

// Writes a packed sheet's descriptor and one file for each of its sequences into `folder`.
void writeSheetData(const Sheet& sheet, const std::filesystem::path& folder);

} // namespace art
