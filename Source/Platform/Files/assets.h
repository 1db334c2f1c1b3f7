#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace kelbrin {

// The application's read-only files. Their paths start with "Assets/". Every operation throws FatalError, naming the
// file, when it is missing or damaged or when the path leads out of that folder.
class Assets {
public:
    // `home` is the folder that holds "Assets".
    explicit Assets(std::filesystem::path home) : home_(std::move(home)) {}

    // Nothing, rather than an error, for a file that is missing.
    std::optional<std::filesystem::path> find(const std::string& path) const;
    std::filesystem::path locate(const std::string& path) const;
    std::string read(const std::string& path) const;
    nlohmann::json readJson(const std::string& path) const;

    // "Assets.Game.structure" gives "Assets/Game/structure.json".
    static std::string pathOfModule(std::string dottedPath);

private:
    std::filesystem::path home_;
};

} // namespace kelbrin
