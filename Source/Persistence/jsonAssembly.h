// Puts the values of a stored file together as they are read, level by level, and as the owner's keeping keeps them.
// Both the decoder and the scanner that goes on past damage hand it what they read, so one set of rules holds for all.
#pragma once

#include "Persistence/jsonSalvage.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

namespace kelbrin::vorthane {

// A key of another program's may be of any length.
inline constexpr std::size_t LONGEST_KEY_SHOWN = 64;

class JsonAssembly {
public:
    JsonAssembly(const JsonKeeping& keeping, bool isLarge) : keeping_(keeping), isLarge_(isLarge) {}

    // How many levels are open.
    std::size_t depth() const { return levels_.size(); }
    bool isInObject() const { return !levels_.empty() && levels_.back().value.is_object(); }
    // Of the object that is open: the key whose value is awaited, if one is.
    const std::string* awaitedKey() const;
    // Whether the top level has been read to its end, which damage may have put too soon.
    bool isTopLevelClosed() const { return closedTopLevel_.has_value(); }

    // `at`: how far the text has been read, for the size of a large file's values.
    void key(std::string key, std::size_t at);
    void scalar(nlohmann::json value, std::size_t at);
    // Refused if it would nest deeper than LARGEST_JSON_DEPTH.
    bool open(nlohmann::json::value_t kind, std::size_t at);
    void close(std::size_t at);
    // To take in what follows the top-level object, should a stray bracket have closed it too soon.
    void reopenTopLevel();
    // Of the last text, number, true, false or null given, if it was placed as it is: one that damage cut short or ran
    // into.
    void dropLastScalar();
    // Of nesting refused for its depth: the levels that hold nothing but it.
    void discardNestingRefused();

    // Closes every level still open, keeping what each holds, and gives the top-level object: an empty one if the
    // text held none.
    nlohmann::json finish(JsonDamage& damage);
    const std::optional<std::string>& fault() const { return fault_; }
    void noteFault(std::string fault);

private:
    struct Level {
        nlohmann::json value;
        // Where the level began in the text.
        std::size_t start = 0;
        bool isDiscarded = false;
        // Of a large file: whether its text may take no more than LARGEST_VALUE_KEPT.
        bool isBounded = false;
        // Of an object: the key of the value to come.
        std::optional<std::string> key;
        // Of a list under a top-level key that the keeping takes its elements into.
        bool takesIn = false;
        std::size_t elementsGiven = 0;
    };

    bool keepsWhatComes() const;
    bool readsEntryByEntry(nlohmann::json::value_t kind) const;
    // Where a value went in as it is, rather than into a copy that was there before it or through the keeping.
    struct Placed {
        // Of an object: its member.
        std::optional<nlohmann::json::object_t::iterator> member;
    };
    // Into the level that is open.
    std::optional<Placed> place(nlohmann::json value);
    // What is not kept still counts.
    void passOver();
    void closeLevel();
    void append(nlohmann::json& list, nlohmann::json element, bool takesIn);
    void merge(nlohmann::json& kept, nlohmann::json given, bool isTopLevelValue);
    // Lets go of what a value of a large file holds once its text passes the largest kept.
    void boundSizes(std::size_t at);

    const JsonKeeping& keeping_;
    const bool isLarge_;
    std::vector<Level> levels_;
    std::optional<Level> closedTopLevel_;
    // Where the last scalar went: its level, and how it was placed there.
    std::optional<std::pair<std::size_t, Placed>> lastScalar_;
    std::optional<std::string> fault_;
    bool hasTakenOut_ = false;
};

} // namespace kelbrin::vorthane
