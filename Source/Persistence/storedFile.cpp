#include "Persistence/storedFile.h"

#include "Persistence/jsonRepair.h"
#include "Platform/Base/fatalError.h"
#include "Platform/Files/json.h"

#include <nlohmann/json.hpp>

namespace kelbrin::vorthane {

using Json = nlohmann::json;

namespace {

using namespace std::chrono_literals;

// Far more than a player's disk will ever damage. Beyond it, the oldest damage gives way to the newest.
constexpr int MOST_FILES_PUT_ASIDE = 1000;
// Another copy of the game takes a few milliseconds for a change. One that keeps the file longer has stopped.
constexpr auto LONGEST_WAIT_FOR_ANOTHER_COPY = 5000ms;

} // namespace

StoredFile::Hold::Hold(StoredFile& file) : file_(file) {
    if (file_.holds_ == 0) {
        Documents::Failure failure;
        file_.lock_ = file_.documents_.lock(file_.name_, LONGEST_WAIT_FOR_ANOTHER_COPY, failure);
        if (!file_.lock_) {
            throw FatalError("File creation failed. " + failure.text());
        }
    }
    ++file_.holds_;
}

StoredFile::Hold::~Hold() {
    if (--file_.holds_ == 0) {
        file_.lock_.reset();
    }
}

Json StoredFile::read(const Tidying& tidy) {
    Documents::File file = documents_.read(name_, largestFile_);
    textBeforeRepair_.reset();
    isBeyondRepair_ = file.status == Documents::Status::Unreadable;
    if (file.status != Documents::Status::Read) {
        return Json::object();
    }

    Json content = decodeJson(file.content);
    const bool wasUndecodable = content.is_discarded();
    if (wasUndecodable) {
        content = decodeJson(withoutUndecodableValues(file.content));
    }
    if (!content.is_object()) {
        // Some encoders write an empty object as an empty list.
        isBeyondRepair_ = !(content.is_array() && content.empty());
        return Json::object();
    }
    if (tidy) {
        tidy(content);
    }
    const bool wasOversized = file.content.size() > LARGEST_VALUE_KEPT && removeOversizedValues(content);
    if (wasUndecodable || wasOversized) {
        textBeforeRepair_ = std::move(file.content);
    }
    return content;
}

std::optional<std::string> StoredFile::write(const Json& content, const Tidying& tidy) {
    const Hold hold{*this};
    std::string text = encodeJson(content);
    if (text.size() > largestFile_ && tidy) {
        // Held, the file is still as it was read.
        if (!textBeforeRepair_ && !isBeyondRepair_) {
            textBeforeRepair_ = documents_.read(name_, largestFile_).content;
        }
        Json tidied = content;
        tidy(tidied);
        text = encodeJson(tidied);
    }
    auto failure = putDamageAside();
    if (!failure) {
        failure = documents_.write(name_, text);
    }
    return failure ? std::optional(failure->text()) : std::nullopt;
}

void StoredFile::remove() {
    const Hold hold{*this};
    if (!putDamageAside()) {
        documents_.remove(name_);
    }
}

std::optional<Documents::Failure> StoredFile::putDamageAside() {
    if (!isBeyondRepair_ && !textBeforeRepair_) {
        return std::nullopt;
    }
    const auto aside = asideName();
    if (!aside) {
        return Documents::Failure{documents_.folder() / (name_ + ".corrupt"), "no name is free to keep damage under"};
    }
    // A repaired file is copied, not moved: the rest of it is still in force, and must be there if the game is killed.
    auto failure = isBeyondRepair_ ? documents_.rename(name_, *aside) : documents_.write(*aside, *textBeforeRepair_);
    if (!failure) {
        isBeyondRepair_ = false;
        textBeforeRepair_.reset();
    }
    return failure;
}

std::optional<std::string> StoredFile::asideName() const {
    // Whatever was put aside earlier stays while there is room, and nothing that happens to be there stands in the way.
    std::optional<std::string> oldest;
    std::optional<std::filesystem::file_time_type> oldestTime;
    for (int number = 0; number <= MOST_FILES_PUT_ASIDE; ++number) {
        std::string name = name_ + ".corrupt" + (number == 0 ? "" : '.' + std::to_string(number));
        if (!documents_.has(name)) {
            return name;
        }
        // A folder in the way cannot be renamed over. One that cannot even be looked into gives no time at all.
        if (const auto time = documents_.modificationTime(name); time && (!oldestTime || *time < *oldestTime)) {
            oldest = std::move(name);
            oldestTime = time;
        }
    }
    return oldest;
}

} // namespace kelbrin::vorthane
