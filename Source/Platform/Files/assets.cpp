/*
 * Turns paths under the Assets folder into files, text or JSON. Reading builds on locate, which
 * builds on find, so the path check in find covers them all.
 */
#include "Platform/Files/assets.h"

#include "Platform/Base/fatalError.h"
#include "Platform/Files/json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace kelbrin {

std::optional<std::filesystem::path> Assets::find(const std::string& path) const {
    // Normalised before the test, so that "Assets/../other" becomes "other" and is refused, while
    // "Assets/a/../b.json" passes as "Assets/b.json".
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
    // Tested before any content is read; a file of exactly the limit still passes. If the size
    // cannot be had, the read below decides.
    if (const std::uintmax_t size = std::filesystem::file_size(file, error); !error && size > LARGEST_FILE_READ_WHOLE) {
        throw FatalError(fmt::format("The file {} is damaged: it holds {} bytes, more than the {} that it may.", path,
                                     size, LARGEST_FILE_READ_WHOLE));
    }
    std::ostringstream content;
    // Inserting a stream buffer fails when it yields no characters, so an empty file and one that
    // did not open both end here.
    if (!(content << std::ifstream{file, std::ios::binary}.rdbuf())) {
        throw FatalError(fmt::format("The file {} is empty or cannot be read.", path));
    }
    return std::move(content).str();
}

nlohmann::json Assets::readJson(const std::string& path) const {
    return decodeJson(read(path), path);
}

nlohmann::json Assets::decodeJson(std::string_view text, const std::string& path) {
    JsonFault fault{};
    // Qualified because the member of the same name hides the free function.
    nlohmann::json value = kelbrin::decodeJson(text, &fault);
    if (value.is_discarded()) {
        // The parser's own complaints quote the text near the fault, which may be a secret, so they are not passed on.
        throw FatalError(fmt::format("The file {} is damaged: {}.", path,
                                     fault.kind == JsonFault::Kind::TooDeep ? fault.text() : "it is not valid JSON"));
    }
    return value;
}

// Every dot becomes a slash, so the argument must not carry an extension: "Assets.Game.json" would
// give "Assets/Game/json.json".
std::string Assets::pathOfModule(std::string dottedPath) {
    std::ranges::replace(dottedPath, '.', '/');
    return dottedPath + ".json";
}

} // namespace kelbrin
