#include "Platform/Files/assets.h"

#include "Platform/Base/fatalError.h"
#include "Platform/Files/json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace kelbrin {

std::optional<std::filesystem::path> Assets::find(const std::string& path) const {
    const std::filesystem::path relative = std::filesystem::path{path}.lexically_normal();
    if (relative.empty() || *relative.begin() != "Assets") {
        throw FatalError(fmt::format("The path {} leads out of the Assets folder.", path));
    }
    std::error_code error;
    return std::filesystem::is_regular_file(home_ / relative, error) ? std::optional{home_ / relative} : std::nullopt;
}

std::filesystem::path Assets::locate(const std::string& path) const {
    if (const auto file = find(path)) {
        return *file;
    }
    throw FatalError(fmt::format("The file {} is missing.", path));
}

std::string Assets::read(const std::string& path) const {
    const std::filesystem::path file = locate(path);
    std::error_code error;
    if (const std::uintmax_t size = std::filesystem::file_size(file, error); !error && size > LARGEST_FILE_READ_WHOLE) {
        throw FatalError(fmt::format("The file {} is damaged: it holds {} bytes, more than the {} that it may.", path,
                                     size, LARGEST_FILE_READ_WHOLE));
    }
    std::ostringstream content;
    if (!(content << std::ifstream{file, std::ios::binary}.rdbuf())) {
        throw FatalError(fmt::format("The file {} is empty or cannot be read.", path));
    }
    return std::move(content).str();
}

nlohmann::json Assets::readJson(const std::string& path) const {
    const std::string text = read(path);
    nlohmann::json value = decodeJson(text);
    // The decoder bounds the nesting itself; only a file that it refuses is looked at again, for the reason.
    if (value.is_discarded() && isNestedTooDeeply(text)) {
        throw FatalError(fmt::format("The file {} is damaged: {}.", path, tooDeeplyNestedText()));
    }
    if (value.is_discarded()) {
        throw FatalError(fmt::format("The file {} is damaged: it is not valid JSON.", path));
    }
    return value;
}

std::string Assets::pathOfModule(std::string dottedPath) {
    std::ranges::replace(dottedPath, '.', '/');
    return dottedPath + ".json";
}

} // namespace kelbrin
