#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kelbrin {

// The application's read-only files. Their paths start with "Assets/". Every operation throws FatalError, naming the
// file, when it is missing or damaged or when the path leads out of that folder.
class Assets {
public:
    // What is read whole is JSON, whose largest real file holds 80 KB. Far beyond that, and small enough to be parsed
    // while a stage loads.
    static constexpr std::uintmax_t LARGEST_FILE_READ_WHOLE = 4 << 20;

    // `home` is the folder that holds "Assets".
    explicit Assets(std::filesystem::path home) : home_(std::move(home)) {}

    // Nothing, rather than an error, for a file that is missing.
    std::optional<std::filesystem::path> find(const std::string& path) const;
    std::filesystem::path locate(const std::string& path) const;
    // The whole file, if it holds no more than LARGEST_FILE_READ_WHOLE bytes.
    std::string read(const std::string& path) const;
    nlohmann::json readJson(const std::string& path) const;
    // The JSON of the file under `path`, which it names when it throws FatalError for text that is not JSON.
    static nlohmann::json decodeJson(std::string_view text, const std::string& path);

    // "Assets.Game.structure" gives "Assets/Game/structure.json".
    static std::string pathOfModule(std::string dottedPath);

private:
    std::filesystem::path home_;
};

} // namespace kelbrin
