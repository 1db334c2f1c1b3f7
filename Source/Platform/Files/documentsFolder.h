// What reading, writing and taking turns in the documents folder share.
#pragma once

#include "Platform/Files/documents.h"

#include <filesystem>

namespace kelbrin::documentsFolder {

// The system's words for `error`.
std::string reasonOf(int error);
Documents::Failure failureOf(Documents::Failure::Step step, std::filesystem::path path, int error);
// With every folder above it. Throws Documents::Failure if it cannot be made.
void make(const std::filesystem::path& folder);

} // namespace kelbrin::documentsFolder
