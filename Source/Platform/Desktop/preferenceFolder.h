// Where a desktop application keeps what it remembers: under the user's data folder, by organisation and title.
#pragma once

#include "Platform/application.h"

#include <filesystem>
#include <optional>

namespace kelbrin {

// As the XDG rules have it, an XDG_DATA_HOME that is empty or relative counts as unset, and the data folder is then
// ".local/share" in the home folder: HOME, or else the user's own. None if neither is a whole path. Either may be null.
std::optional<std::filesystem::path> dataFolder(const char* xdgDataHome, const char* home);

// Made if it is missing. Throws FatalError, naming the folder and the reason, if it cannot be.
std::filesystem::path preferenceFolder(const Application& application);

} // namespace kelbrin
