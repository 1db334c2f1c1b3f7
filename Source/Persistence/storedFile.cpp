#include "Persistence/storedFile.h"

#include "Persistence/knownKeyReading.h"
#include "Persistence/wholeFileReading.h"
#include "Platform/Files/json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace kelbrin::vorthane {

using Json = nlohmann::json;

namespace {

// Far more than a player's disk will ever damage. Beyond it, the oldest damage gives way to the newest.
constexpr int MOST_FILES_PUT_ASIDE = 1000;
constexpr std::string_view ASIDE_MARK = ".corrupt";

std::string asideNameOf(const std::string& name, int number) {
    return name + std::string(ASIDE_MARK) + (number == 0 ? "" : '.' + std::to_string(number));
}

// One that the file is put aside under.
bool isAsideNameOf(std::string_view file, std::string_view name) {
    if (!name.starts_with(file)) {
        return false;
    }
    name.remove_prefix(file.size());
    if (!name.starts_with(ASIDE_MARK)) {
        return false;
    }
    name.remove_prefix(ASIDE_MARK.size());
    return name.empty() ||
           (name.size() > 1 && name[0] == '.' &&
            std::ranges::all_of(name.substr(1), [](char character) { return '0' <= character && character <= '9'; }));
}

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
    // Of a file that is not there, no copy flushed earlier is in force.
    bool isMissing = false;

    void noteLarge(std::string_view holds, std::size_t size) {
        trouble = fmt::format("{} {} bytes, far more than the game keeps in it", holds, size);
        kept = "The game's own part of it stays in force";
    }
};

StoredFile::StoredFile(Documents& documents, Console& console, std::string name, Keeping keeping)
    : documents_(documents), console_(console), name_(std::move(name)), keeping_(std::move(keeping)) {
    documents_.claim([name = name_](std::string_view other) { return other == name || isAsideNameOf(name, other); },
                     [name = name_](std::string_view other) { return isAsideNameOf(name, other); });
}

Json StoredFile::read() {
    // A large file is always put aside, so it is decoded only in the turn that does that.
    if (Documents::File file = documents_.read(name_);
        file.status != Documents::Status::Read || file.content.size() <= LARGEST_FILE_KEPT_WHOLE) {
        if (Reading reading = interpret(std::move(file)); !reading.trouble) {
            return std::move(reading.content);
        }
    }
    Json content;
    change(
        [&](const Json& found) {
            content = found;
            return false;
        },
        Documents::Failure::Step::Reading);
    return content;
}

Json StoredFile::readWithoutATurn() const {
    return readWhole().content;
}

void StoredFile::change(const Change& change, Documents::Failure::Step step) {
    const Documents::Turn turn{documents_, name_, step};
    Reading reading = readWhole();
    if (reading.isMissing) {
        documents_.forgetFlushed(name_);
    }
    // A file that should be put aside is, whether or not the change changes it.
    if (change(reading.content) || reading.trouble) {
        replace(reading);
    }
}

void StoredFile::remove() {
    const Documents::Turn turn{documents_, name_};
    if (Reading reading = readWhole(); reading.trouble) {
        // Nothing of it stays, so it need not be copied.
        reading.kept = "It is cleared";
        reading.isMoved = true;
        putAside(reading);
    }
    documents_.remove(name_);
}

void StoredFile::replace(Reading& reading) {
    std::string text = encodeJson(reading.content);
    if (text.size() > LARGEST_FILE_KEPT_WHOLE) {
        if (!reading.trouble && !reading.text.empty()) {
            reading.noteLarge("would grow to", text.size());
        }
        keepOwnPart(reading.content);
        text = encodeJson(reading.content);
    }
    if (reading.trouble) {
        putAside(reading);
    }
    documents_.write(name_, text);
}

StoredFile::Reading StoredFile::readWhole() const {
    return interpret(documents_.read(name_));
}

StoredFile::Reading StoredFile::interpret(Documents::File file) const {
    Reading reading;
    switch (file.status) {
    case Documents::Status::Missing: reading.isMissing = true; return reading;
    case Documents::Status::NotAFile: return standIn("is not a file", "Nothing of it could be read");
    case Documents::Status::TooLarge:
        return standIn(fmt::format("is larger than {} MiB", Documents::LARGEST_FILE_READ >> 20),
                       "Nothing of it was read");
    case Documents::Status::Read: reading.text = std::move(file.content); break;
    }

    const bool isLarge = reading.text.size() > LARGEST_FILE_KEPT_WHOLE;
    const Decoding decoding = decode(reading.text, isLarge, reading.content);
    const std::optional<std::string>& damage = decoding.damage;
    // Where a power cut left a file that never reached the disk whole, its second name holds the one before.
    const bool isFlushedInForce = !decoding.isWhole && !isLarge && takeFlushedCopy(reading.content);
    const std::optional<std::string> mended = keeping_.tidy ? keeping_.tidy(reading.content) : std::nullopt;
    if (isLarge) {
        reading.noteLarge("holds", reading.text.size());
        if (damage) {
            *reading.trouble += ", and " + *damage;
        }
    } else if (damage) {
        reading.trouble = "is damaged: " + *damage + (mended ? ", and " + *mended : "");
        reading.kept = isFlushedInForce ? flushedCopyInForce() : "What could be read of it stays in force";
    } else if (mended) {
        reading.trouble = *mended;
        reading.kept = "What the game keeps stays in force";
    }
    return reading;
}

StoredFile::Reading StoredFile::standIn(std::string trouble, std::string_view withoutCopy) const {
    Reading reading;
    reading.trouble = std::move(trouble);
    reading.isMoved = true;
    if (!takeFlushedCopy(reading.content)) {
        reading.kept = withoutCopy;
        return reading;
    }
    reading.kept = flushedCopyInForce();
    if (const std::optional<std::string> mended = keeping_.tidy ? keeping_.tidy(reading.content) : std::nullopt) {
        *reading.trouble += ", and its copy " + *mended;
    }
    return reading;
}

std::string StoredFile::flushedCopyInForce() const {
    return fmt::format("The copy last flushed to the disk, {}, stays in force",
                       (documents_.folder() / Documents::flushedNameOf(name_)).string());
}

StoredFile::Decoding StoredFile::decode(std::string_view text, bool isLarge, Json& content) const {
    const WholeFileReading whole = readWholeFile(text, keeping_.layout, isLarge, content);
    if (!whole.fault && whole.repeatedKeys.empty()) {
        return {};
    }
    Json known;
    const KnownKeyReading byKeys = readByKnownKeys(text, keeping_.layout, known);
    if (whole.fault) {
        content = std::move(known);
    }
    // Of a file that stands whole, only the keys given more than once are read again, and every other key stays; one
    // of which no copy can be read goes. One that the decoder reads twice only once it has undone the escapes in it
    // stays as the decoder reads it.
    for (const std::string& key : byKeys.repeat ? whole.repeatedKeys : std::vector<std::string>{}) {
        if (const auto found = known.find(key); found != known.end()) {
            content[key] = std::move(*found);
        } else {
            content.erase(key);
        }
    }
    if (!byKeys.repeat) {
        return {whole.fault, !whole.fault};
    }
    const std::string repeat = fmt::format("gives \"{}\" {} times", byKeys.repeat->key, byKeys.repeat->times);
    return {whole.fault ? *whole.fault + ", and " + repeat : "it " + repeat, !whole.fault};
}

bool StoredFile::takeFlushedCopy(Json& content) const {
    try {
        Documents::File flushed = documents_.readFlushed(name_);
        Json found;
        if (flushed.status != Documents::Status::Read ||
            readWholeFile(flushed.content, keeping_.layout, flushed.content.size() > LARGEST_FILE_KEPT_WHOLE, found)
                .fault) {
            return false;
        }
        content = std::move(found);
        return true;
    } catch (const Documents::Failure&) {
        // The file itself is read then, as far as it can be.
        return false;
    }
}

void StoredFile::keepOwnPart(Json& content) const {
    // Read again as a large file would be, so that what stays is the same whichever way the file came to be large.
    readWholeFile(encodeJson(content), keeping_.layout, true, content);
}

void StoredFile::putAside(const Reading& reading) {
    const auto aside = asideName();
    if (!aside) {
        throw Documents::Failure(Documents::Failure::Step::Writing, documents_.folder() / asideNameOf(name_, 0),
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
        std::string name = asideNameOf(name_, number);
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
