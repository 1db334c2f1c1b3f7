// Lists of scores by key, best first, kept in a file. A record is a JSON object; some of its fields make up its key.
#pragma once

#include "Persistence/storedFile.h"
#include "Platform/Base/console.h"
#include "Platform/Services/system.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace kelbrin::vorthane {

class ScoresFile {
public:
    struct Options {
        std::string filename = "scores.json";
        std::size_t maxScores = 10;
        std::vector<std::string> levelKeyFrom = {"level"};
        // The keys of the table's own lists: those that stay when the file has grown far beyond the table's size, or is
        // damaged. Others are another program's, and are written back as that program left them. Left empty, every
        // key is the table's.
        std::function<bool(std::string_view key)> isOwnKey;
        // What else an entry must hold to count, beside its key's fields, its score and its timestamp. Left empty,
        // nothing.
        std::function<bool(const nlohmann::json& entry)> isComplete;
    };

    ScoresFile(Documents& documents, const System& system, Console& console, Options options);
    ~ScoresFile();

    // Starts afresh from what the file holds: until then, from nothing. Throws FatalError if it is there but cannot be
    // read.
    void setup();

    // The usable entries under the record's key, the earlier of two equal scores first. An empty key gives the whole
    // map.
    nlohmann::json localScores(const nlohmann::json& record) const;
    // Stamps the record with the time and enters it; true if it is now the best. Throws FatalError if it has no score.
    bool add(nlohmann::json record);
    // Empties the list under the record's key, or the whole map for an empty key, but not in the file, whose entries
    // the next save takes in again.
    void clear(const nlohmann::json& record);

    // Takes in first what other copies of the game have added to the file since, in one turn with them. A failure is
    // printed, naming the file and the reason, and play goes on: the scores in memory stand, and go with the next save.
    void save();
    // Deletes the file, but not the scores in memory. A failure is printed.
    void clearAll();

    // In local time: "12/31/25 23:59".
    static std::string formatTimestamp(std::int64_t seconds);
    // 0 for an entry without a usable one.
    static std::int64_t timestampOf(const nlohmann::json& entry);

private:
    static StoredFile::Keeping keepingOf(const Options& options);
    nlohmann::json readWithoutATurn() const;
    void printSaveFailure(const Documents::Failure& failure);
    // Entries of the stored map that the one in memory lacks.
    void takeInWhatOthersAdded(const nlohmann::json& stored);
    nlohmann::json listUnder(const std::string& key) const;

    Options options_;
    StoredFile file_;
    const System& system_;
    Console& console_;
    std::unique_ptr<nlohmann::json> scores_;
};

} // namespace kelbrin::vorthane
