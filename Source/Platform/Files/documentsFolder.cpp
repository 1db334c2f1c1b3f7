/*
 * Turns system error numbers into failures that carry a path and a reason, and reports a folder
 * that cannot be made as a failed write.
 */
#include "Platform/Files/documentsFolder.h"

#include <system_error>
#include <utility>

namespace kelbrin::documentsFolder {

std::string reasonOf(int error) {
    return std::generic_category().message(error);
}

Documents::Failure failureOf(Documents::Failure::Step step, std::filesystem::path path, int error) {
    return {step, std::move(path), reasonOf(error)};
}

void make(const std::filesystem::path& folder) {
    std::error_code error;
    // Returns false for a folder that already exists, too, so only `error` tells a failure.
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw Documents::Failure(Documents::Failure::Step::Writing, folder, error.message());
    }
}

} // namespace kelbrin::documentsFolder
