#include "Persistence/storedFile.h"

#include "Persistence/jsonSalvage.h"
#include "Platform/Files/json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace kelbrin::vorthane {

using Json = nlohmann::json;

namespace {

// Far more than a player's disk will ever damage. Beyond it, the oldest damage gives way to the newest.
constexpr int MOST_FILES_PUT_ASIDE = 1000;

} // namespace

struct StoredFile::Reading {
    Json content = Json::object();
    // The file as it was found.
    std::string text;
    // What is wrong with the file, if it has to be put aside before it is replaced, and how much of it stays in force.
    std::optional<std::string> trouble;
    std::string kept;
    // Put aside as it is rather than copied, since it could not be read.
    bool isMoved = false;

    void noteLarge(std::string_view holds, std::size_t size) {
        trouble = fmt::format("{} {} bytes, far more than the game keeps in it", holds, size);
        kept = "The game's own part of it stays in force";
    }
};

StoredFile::StoredFile(Documents& documents, Console& console, std::string name, Keeping keeping)
    : documents_(documents), console_(console), name_(std::move(name)), keeping_(std::move(keeping)) {
    if (!keeping_.isOwnKey) {
        keeping_.isOwnKey = [](std::string_view) { return true; };
    }
    if (!keeping_.readValue) {
        keeping_.readValue = [](std::string_view text, Json& kept) { return decodeWhatCanBeRead(text, kept); };
    }
}

Json StoredFile::read() const {
    return readWhole().content;
}

Json StoredFile::readAndMend() {
    const Documents::Turn turn{documents_, name_};
    Reading reading = readWhole();
    if (reading.trouble) {
        replace(reading);
    }
    return std::move(reading.content);
}

void StoredFile::change(const Change& change) {
    const Documents::Turn turn{documents_, name_};
    Reading reading = readWhole();
    if (change(reading.content)) {
        replace(reading);
    }
}

void StoredFile::remove() {
    const Documents::Turn turn{documents_, name_};
    if (const Reading reading = readWhole(); reading.trouble) {
        putAside(reading);
    } else {
        documents_.remove(name_);
    }
}

void StoredFile::replace(Reading& reading) {
    std::string text = encodeJson(reading.content);
    if (text.size() > LARGEST_FILE_READ_WHOLE) {
        if (!reading.trouble && !reading.text.empty()) {
            reading.noteLarge("would grow to", text.size());
        }
        keepOwnKeys(reading.content);
        text = encodeJson(reading.content);
    }
    if (reading.trouble) {
        putAside(reading);
    }
    documents_.write(name_, text);
}

StoredFile::Reading StoredFile::readWhole() const {
    Documents::File file = documents_.read(name_);
    Reading reading;
    switch (file.status) {
    case Documents::Status::Missing: return reading;
    case Documents::Status::NotAFile:
        reading.trouble = "is not a file";
        reading.kept = "Nothing of it could be read";
        reading.isMoved = true;
        return reading;
    case Documents::Status::TooLarge:
        reading.trouble = fmt::format("is larger than {} MiB", Documents::LARGEST_FILE_READ >> 20);
        reading.kept = "Nothing of it was read";
        reading.isMoved = true;
        return reading;
    case Documents::Status::Read: reading.text = std::move(file.content); break;
    }

    const bool isLarge = reading.text.size() > LARGEST_FILE_READ_WHOLE;
    if (!isLarge) {
        Json whole = decodeJson(reading.text);
        // The decoder takes a null byte for the end of the text, but what follows it is part of the file.
        if (whole.is_object() && reading.text.find('\0') == std::string::npos) {
            reading.content = std::move(whole);
            if (keeping_.tidy && keeping_.tidy(reading.content)) {
                reading.trouble = "holds more than the game keeps of it";
                reading.kept = "What the game keeps stays in force";
            }
            return reading;
        }
        // Some encoders write an empty object as an empty list.
        if (whole.is_array() && whole.empty()) {
            return reading;
        }
    }
    readMembers(reading, isLarge);
    return reading;
}

void StoredFile::readMembers(Reading& reading, bool isLarge) const {
    const auto isKept = [&](std::string_view key) { return !isLarge || keeping_.isOwnKey(key); };
    const ObjectScan scan = scanObject(reading.text, isKept);
    std::optional<std::string> fault = scan.fault;
    for (const ObjectScan::Member& member : scan.members) {
        if (isLarge && member.value.size() > keeping_.largestValue) {
            continue;
        }
        Json value;
        if (!keeping_.readValue(member.value, value) && !fault) {
            fault = faultInValueOf(member);
        }
        if (!value.is_discarded()) {
            reading.content[member.key] = std::move(value);
        }
    }
    if (isLarge) {
        reading.noteLarge("holds", reading.text.size());
    } else {
        reading.trouble = "is damaged: " + fault.value_or("it cannot be read as JSON");
        reading.kept = "What could be read of it stays in force";
    }
}

void StoredFile::keepOwnKeys(Json& content) const {
    std::erase_if(content.get_ref<Json::object_t&>(), [this](const auto& member) {
        return !keeping_.isOwnKey(member.first) || encodeJson(member.second).size() > keeping_.largestValue;
    });
}

void StoredFile::putAside(const Reading& reading) {
    const auto aside = asideName();
    if (!aside) {
        throw Documents::Failure(Documents::Failure::Step::Writing, documents_.folder() / (name_ + ".corrupt"),
                                 "no name is free to keep damage under");
    }
    // A file that could be read is copied, not moved: what could be read of it is still in force, and must be there if
    // the game is killed before it is replaced.
    if (reading.isMoved) {
        documents_.rename(name_, *aside);
    } else {
        documents_.write(*aside, reading.text);
    }
    console_.print(fmt::format("{} {}. {}, and the whole of it is kept as {}.", (documents_.folder() / name_).string(),
                               *reading.trouble, reading.kept, (documents_.folder() / *aside).string()));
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
