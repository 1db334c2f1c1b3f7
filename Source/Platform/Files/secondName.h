// The second name of a stored file, which stands for the last of its files that reached the disk whole. A power cut
// may leave a file under its own name whose data never got there; the second name's file is then still whole.
#pragma once

#include "Platform/Files/flusher.h"

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <mutex>
#include <string_view>

namespace kelbrin::secondName {

// What the second name adds to the file's own.
constexpr std::string_view ENDING = ".flushed";
// How the name of a temporary file ends, after the name that it is to become: the mark, and what makes it new. The
// sweep of what killed writers left takes both a file's and a second name's by them.
constexpr std::string_view TEMPORARY_MARK = ".tmp.";
constexpr std::size_t TEMPORARY_UNIQUE_LENGTH = 6;

std::filesystem::path of(const std::filesystem::path& path);

struct Outcome {
    // The system's error, if any.
    int error = 0;
    bool isNamed = false;
};

// Gives the file open on `handle`, which has been flushed and was put in place under `path`, its second name in place
// of the one before: by a link from the handle or, where the file system keeps no links or the file has no name left, a
// copy that `flush` has flushed. Neither is put in place unless `mayName` agrees, under `naming`, with the file that is
// under `path` then: one that was removed meanwhile, or that a newer one has already taken the second name from, is
// named no more.
Outcome give(const std::filesystem::path& path, int handle, const Flusher::Flush& flush, std::mutex& naming,
             const std::function<bool(const struct stat& there)>& mayName);

} // namespace kelbrin::secondName
