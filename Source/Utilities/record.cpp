/*
 * Keeps key and value pairs in a plain list that is searched from the front, so entries stay in
 * the order they were added. The free functions create shared records, unpack them from values and
 * turn values into text.
 */
#include "Utilities/record.h"

#include <fmt/core.h>

#include <algorithm>

namespace kelbrin::vorthane {

std::optional<RecordValue> Record::get(const RecordValue& key) const {
    const auto found = std::ranges::find(entries, key, &Entry::first);
    return found == entries.end() ? std::nullopt : std::optional(found->second);
}

// An existing key keeps its place and only its value changes; a new one goes to the end.
void Record::set(const RecordValue& key, RecordValue value) {
    if (const auto found = std::ranges::find(entries, key, &Entry::first); found != entries.end()) {
        found->second = std::move(value);
    } else {
        entries.emplace_back(key, std::move(value));
    }
}

// Entries are taken as given, without merging equal keys; get and set then reach the first of
// them.
RecordPtr makeRecord(std::vector<Record::Entry> entries) {
    return std::make_shared<Record>(Record{.entries = std::move(entries)});
}

// Gives null for a value of another kind instead of throwing. The pointer returned shares the
// record, so changes made through it show everywhere.
RecordPtr asRecord(const RecordValue& value) {
    const auto* record = std::get_if<RecordPtr>(&value);
    return record ? *record : nullptr;
}

// Operations and records become fixed markers; a record's entries are not written out.
std::string plainText(const RecordValue& value) {
    struct Writer {
        std::string operator()(bool flag) const { return flag ? "true" : "false"; }
        std::string operator()(double number) const { return fmt::format("{}", number); }
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(const Operation&) const { return "[function]"; }
        std::string operator()(const RecordPtr&) const { return "[table]"; }
    };
    return std::visit(Writer{}, value);
}

} // namespace kelbrin::vorthane
