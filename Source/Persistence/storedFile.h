// A JSON object kept in the documents folder, which other copies of the game may share. Whatever is found there reads
// as an object, and a damaged file is never replaced before it has been put aside under its name plus ".corrupt",
// ".corrupt.1", ...
#pragma once

#include "Platform/Files/documents.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <string>

namespace kelbrin::vorthane {

class StoredFile {
public:
    // A larger file counts as damaged.
    StoredFile(Documents& documents, std::string name, std::size_t largestFile = Documents::MAXIMUM_FILE_SIZE)
        : documents_(documents), name_(std::move(name)), largestFile_(largestFile) {}

    // Keeps other copies of the game out of the file from the first hold's making to the last one's end, so that what
    // is read under it is still true when it is written. Throws FatalError if they keep it too long.
    class Hold {
    public:
        explicit Hold(StoredFile& file);
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold();

    private:
        StoredFile& file_;
    };

    // Takes out of what was read whatever its owner has no use for.
    using Tidying = std::function<void(nlohmann::json& content)>;

    // Empty if the file is missing or beyond repair. A single value that is undecodable or absurdly large even after
    // tidying is lost.
    nlohmann::json read(const Tidying& tidy = nullptr);

    // Holds the file while it puts the damage that the last read found aside and replaces it. Content that has grown
    // beyond the largest file is first cut down by `tidy`, after a copy of the file as it stands has been put aside, so
    // that the next read does not find it damaged. A failed write leaves the old file whole, and gives the file and the
    // reason.
    [[nodiscard]] std::optional<std::string> write(const nlohmann::json& content, const Tidying& tidy = nullptr);

    void remove();

private:
    std::optional<Documents::Failure> putDamageAside();
    // The first free name, or else the one with the oldest damage.
    std::optional<std::string> asideName() const;

    Documents& documents_;
    std::string name_;
    std::size_t largestFile_;
    // What the last read found.
    bool isBeyondRepair_ = false;
    std::optional<std::string> textBeforeRepair_;
    int holds_ = 0;
    std::optional<Documents::Lock> lock_;
};

} // namespace kelbrin::vorthane
