/*
 * Makes a uniquely named folder in the constructor and deletes it with all it holds in the
 * destructor, so the folder lives exactly as long as the object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace kelbrin {

// A new, empty folder that goes with this object.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::filesystem::path& parent = std::filesystem::temp_directory_path()) {
        std::string pattern = parent / "vorthane-XXXXXX";
        // mkdtemp writes the chosen name over the X's in place, so it needs a writable string, and
        // path_ can only be set afterwards.
        if (!::mkdtemp(pattern.data())) {
            throw std::runtime_error("No temporary folder could be made.");
        }
        path_ = pattern;
    }
    // A copy would delete the same folder under the other object.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // A failure to delete goes into this code, not into an exception thrown from a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace kelbrin
