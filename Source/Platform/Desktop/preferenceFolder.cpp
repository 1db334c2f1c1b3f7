#include "Platform/Desktop/preferenceFolder.h"

#include "Platform/Base/fatalError.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace kelbrin {
namespace {

namespace fs = std::filesystem;

// Only the user reads what the game remembers.
constexpr mode_t FOLDER_MODE = 0700;

// Empty if there is none: a relative one would lead wherever the game happens to be started.
fs::path homeFolder(const char* home) {
    if (home && fs::path{home}.is_absolute()) {
        return home;
    }
    const passwd* user = ::getpwuid(::getuid());
    return user && user->pw_dir && fs::path{user->pw_dir}.is_absolute() ? user->pw_dir : "";
}

// Each missing folder on the way, as `mkdir -p` would.
void makeFolders(const fs::path& folder) {
    fs::path made;
    for (const fs::path& part : folder) {
        made /= part;
        if (::mkdir(made.c_str(), FOLDER_MODE) != 0 && errno != EEXIST) {
            throw std::system_error(errno, std::generic_category(), made.string());
        }
    }
    // A link that leads round in a circle, say, is there but is no folder.
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        throw std::system_error(error ? error : std::make_error_code(std::errc::not_a_directory), folder.string());
    }
}

} // namespace

std::optional<fs::path> dataFolder(const char* xdgDataHome, const char* home) {
    if (xdgDataHome && fs::path{xdgDataHome}.is_absolute()) {
        return xdgDataHome;
    }
    const fs::path homeFolderFound = homeFolder(home);
    return homeFolderFound.empty() ? std::nullopt : std::optional(homeFolderFound / ".local/share");
}

fs::path preferenceFolder(const Application& application) {
    constexpr char NO_FOLDER[] = "File creation failed. There is no folder to keep progress in: ";
    const auto data = dataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (!data) {
        throw FatalError(std::string(NO_FOLDER) +
                         "neither XDG_DATA_HOME nor HOME names a folder, and the user has none");
    }
    const fs::path folder = *data / application.organisation / application.title;
    try {
        makeFolders(folder);
    } catch (const std::system_error& error) {
        throw FatalError(NO_FOLDER + std::string(error.what()));
    }
    return folder;
}

} // namespace kelbrin
