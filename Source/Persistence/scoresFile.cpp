#include "Persistence/scoresFile.h"

#include "Persistence/storedValues.h"
#include "Platform/Base/fatalError.h"
#include "Platform/Files/json.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace kelbrin::vorthane {
namespace {

using Json = nlohmann::json;

// As much as the table has room to show.
constexpr double HIGHEST_SCORE = 999'999'999'999;
// The end of the year 9999.
constexpr double LATEST_TIMESTAMP = 253'402'300'799;
// The game's own entries take about a hundred bytes. A larger one is not worth the time that it takes to write, and
// the best ten of every stage fit in the file many times over.
constexpr std::size_t LARGEST_ENTRY = 1024;

// Looked up in place: a long list is ranked with many of these.
std::optional<double> scoreOf(const Json& entry) {
    const auto found = entry.is_object() ? entry.find("score") : entry.end();
    return found != entry.end() ? storedValues::number(*found, 0, HIGHEST_SCORE) : std::nullopt;
}

bool ranksBefore(const Json& a, const Json& b) {
    return scoreOf(a) != scoreOf(b) ? scoreOf(a) > scoreOf(b) : ScoresFile::timestampOf(a) < ScoresFile::timestampOf(b);
}

// Behind the entries that it ties with. Gives its place, from 0, even if that is off the end of the list.
std::size_t enter(Json& list, Json entry, std::size_t maxScores) {
    auto& entries = list.get_ref<Json::array_t&>();
    const auto place = std::ranges::upper_bound(entries, entry, ranksBefore) - entries.begin();
    entries.insert(entries.begin() + place, std::move(entry));
    entries.resize(std::min(entries.size(), maxScores));
    return place;
}

// Whether the list under the key is the table's own, and not another program's.
bool isOwnKey(std::string_view key, const ScoresFile::Options& options) {
    return !options.isOwnKey || options.isOwnKey(key);
}

std::string keyOf(const Json& record, const ScoresFile::Options& options) {
    std::string key;
    for (const std::string& name : options.levelKeyFrom) {
        if (const Json value = storedValues::field(record, name); !value.is_null()) {
            key += (key.empty() ? "" : "-") + storedValues::text(value).value_or(value.dump());
        }
    }
    return key;
}

// An entry counts only whole: it has every field of its key, which name the list that it is in, its score, the whole
// second that it was added, and whatever else the owner asks of it.
bool isWholeEntry(const Json& entry, std::string_view key, const ScoresFile::Options& options) {
    const auto timestamp = storedValues::number(storedValues::field(entry, "timestamp"), 0, LATEST_TIMESTAMP);
    const auto hasField = [&](const std::string& name) { return entry.contains(name); };
    return entry.is_object() && scoreOf(entry) && timestamp && *timestamp == std::floor(*timestamp) &&
           std::ranges::all_of(options.levelKeyFrom, hasField) && keyOf(entry, options) == key &&
           (!options.isComplete || options.isComplete(entry));
}

// Into a list of the best, if it is one of them.
void offer(Json& list, std::string_view key, Json entry, const ScoresFile::Options& options) {
    // Most of a long list cannot make it, and is passed over before the costlier checks.
    const bool canEnter = list.size() < options.maxScores || ranksBefore(entry, list.back());
    if (canEnter && isWholeEntry(entry, key, options) && encodeJson(entry).size() <= LARGEST_ENTRY) {
        enter(list, std::move(entry), options.maxScores);
    }
}

Json bestOf(const Json& stored, std::string_view key, const ScoresFile::Options& options) {
    Json list = Json::array();
    if (stored.is_array()) {
        for (const Json& entry : stored) {
            offer(list, key, entry, options);
        }
    }
    return list;
}

} // namespace

StoredFile::Keeping ScoresFile::keepingOf(const Options& options) {
    const auto top = [options](std::string_view key) -> std::optional<StoredLayout::Value> {
        if (!isOwnKey(key, options)) {
            return std::nullopt;
        }
        return StoredLayout::Value{StoredLayout::Kind::List, StoredLayout::Twice::Join};
    };
    // However long a list has grown, and whatever it holds, its best whole entries are kept.
    return {.layout = {.top = top, .takeIn = [options](std::string_view key, Json& list, Json entry) {
                           offer(list, key, std::move(entry), options);
                       }}};
}

ScoresFile::ScoresFile(Documents& documents, const System& system, Console& console, Options options)
    : options_(std::move(options)), file_(documents, console, options_.filename, keepingOf(options_)), system_(system),
      console_(console), scores_(std::make_unique<Json>(Json::object())) {}

ScoresFile::~ScoresFile() = default;

void ScoresFile::setup() {
    try {
        // A file grown far too large is read once, and never again.
        scores_ = std::make_unique<Json>(file_.read());
    } catch (const Documents::Failure& failure) {
        // A file is always replaced whole, so what another copy keeps the folder for cannot stop a plain read, and
        // the mending waits for the next save.
        scores_ = std::make_unique<Json>(readWithoutATurn());
        if (failure.step == Documents::Failure::Step::Writing) {
            printSaveFailure(failure);
        } else {
            console_.print(fmt::format("The high scores could not be read in turn from {}.", failure.what()));
        }
    }
}

Json ScoresFile::readWithoutATurn() const {
    try {
        return file_.readWithoutATurn();
    } catch (const Documents::Failure& failure) {
        throw FatalError(
            fmt::format("The high scores kept in {} cannot be read: {}", failure.path.string(), failure.reason));
    }
}

void ScoresFile::takeInWhatOthersAdded(const Json& stored) {
    if (!scores_->is_object()) {
        return;
    }
    // What is not the table's is another program's, as it stands now.
    std::erase_if(scores_->get_ref<Json::object_t&>(),
                  [this](const auto& member) { return !isOwnKey(member.first, options_); });
    for (const auto& [key, list] : stored.items()) {
        const auto kept = scores_->find(key);
        // Only a list that one copy or another has changed is made anew of the best whole entries of both: any other is
        // written back as it was read.
        if (kept == scores_->end() || !isOwnKey(key, options_)) {
            (*scores_)[key] = list;
        } else if (kept->is_array() && list.is_array() && *kept != list) {
            Json merged = *kept;
            for (const Json& entry : list) {
                if (std::find(kept->begin(), kept->end(), entry) == kept->end()) {
                    merged.push_back(entry);
                }
            }
            *kept = bestOf(merged, key, options_);
        }
    }
}

Json ScoresFile::localScores(const Json& record) const {
    const std::string key = keyOf(record, options_);
    return key.empty() ? *scores_ : listUnder(key);
}

bool ScoresFile::add(Json record) {
    if (!scoreOf(record)) {
        throw FatalError("'score' is a required field");
    }
    record["timestamp"] = system_.calendarTime();
    const std::string key = keyOf(record, options_);
    Json& list = (*scores_)[key] = listUnder(key);
    return enter(list, std::move(record), options_.maxScores) == 0;
}

void ScoresFile::clear(const Json& record) {
    if (const std::string key = keyOf(record, options_); key.empty()) {
        scores_->clear();
    } else {
        (*scores_)[key] = Json::array();
    }
}

void ScoresFile::save() {
    try {
        file_.change([this](Json& stored) {
            takeInWhatOthersAdded(stored);
            stored = *scores_;
            return true;
        });
    } catch (const Documents::Failure& failure) {
        printSaveFailure(failure);
    }
}

void ScoresFile::clearAll() {
    try {
        file_.remove();
    } catch (const Documents::Failure& failure) {
        console_.print(fmt::format("The high scores could not be removed from {}.", failure.what()));
    }
}

void ScoresFile::printSaveFailure(const Documents::Failure& failure) {
    console_.print(fmt::format("The high scores could not be saved to {}.", failure.what()));
}

std::string ScoresFile::formatTimestamp(std::int64_t seconds) {
    return fmt::format("{:%m/%d/%y %H:%M}", fmt::localtime(static_cast<std::time_t>(seconds)));
}

std::int64_t ScoresFile::timestampOf(const Json& entry) {
    const auto timestamp = storedValues::number(storedValues::field(entry, "timestamp"), 0, LATEST_TIMESTAMP);
    return static_cast<std::int64_t>(timestamp.value_or(0));
}

Json ScoresFile::listUnder(const std::string& key) const {
    return bestOf(storedValues::field(*scores_, key), key, options_);
}

} // namespace kelbrin::vorthane
