// A JSON object kept in the documents folder. Whatever is found there reads as an object, and a damaged file is never
// replaced before it has been put aside under the first free one of its name plus ".corrupt", ".corrupt.1", ...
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

    const std::string& name() const { return name_; }

    // Takes out of what was read whatever its owner has no use for.
    using Tidying = std::function<void(nlohmann::json& content)>;

    // Empty if the file is missing or beyond repair. A single value that is undecodable or absurdly large even after
    // tidying is lost.
    nlohmann::json read(const Tidying& tidy = nullptr);

    // A failed write leaves the old file whole.
    [[nodiscard]] bool write(const nlohmann::json& content);
    // Does not wait for the disk; `finishWriting` does, and tells whether all went well.
    [[nodiscard]] bool writeSoon(const nlohmann::json& content);
    [[nodiscard]] bool finishWriting();

    void remove();

private:
    bool putDamageAside();

    Documents& documents_;
    std::string name_;
    std::size_t largestFile_;
    // What the last read found.
    bool isBeyondRepair_ = false;
    std::optional<std::string> textBeforeRepair_;
};

} // namespace kelbrin::vorthane
