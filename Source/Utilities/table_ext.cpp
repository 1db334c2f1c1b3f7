/*
 * Walks the entries of records in their stored order; merging and printing also go down into
 * nested records.
 */
#include "Utilities/table_ext.h"

namespace kelbrin::vorthane::table_ext {

RecordPtr merge(RecordPtr target, const RecordPtr& source) {
    for (const auto& [key, value] : source->entries) {
        const auto held = target->get(key);
        // Only two records are merged; otherwise the source's value replaces the old one. {a = {x
        // = 1}, b = 2} with {a = {y = 3}, b = 4} gives {a = {x = 1, y = 3}, b = 4}.
        if (held && asRecord(*held) && asRecord(value)) {
            merge(asRecord(*held), asRecord(value));
        } else {
            target->set(key, value);
        }
    }
    return target;
}

void print(Console& console, const RecordPtr& record, const std::string& indent) {
    if (!record) {
        return;
    }
    for (const auto& [key, value] : record->entries) {
        const std::string line = indent + plainText(key) + " = " + plainText(value);
        if (const RecordPtr nested = asRecord(value)) {
            console.print(line + ": ");
            console.print(indent + "---");
            print(console, nested, indent + "    ");
            console.print(indent + "---");
        } else {
            console.print(line);
        }
    }
}

RecordPtr quoteValues(const RecordPtr& record) {
    RecordPtr quoted = makeRecord();
    for (const auto& [key, value] : record->entries) {
        // A nested record is not entered and becomes '[table]'.
        quoted->entries.emplace_back(key, "'" + plainText(value) + "'");
    }
    return quoted;
}

} // namespace kelbrin::vorthane::table_ext
