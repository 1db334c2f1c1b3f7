/*
 * Works on nested records by recursion: a value that asRecord recognises is entered, and any other
 * is a leaf. Comparing, copying, scaling and writing go to every depth, while shuffling and
 * counting stay at the top level. The two writers share one routine and differ in how they label a
 * key.
 */
#include "Utilities/tableUtils.h"

#include "Platform/Base/fatalError.h"

#include <algorithm>
#include <unordered_map>

namespace kelbrin::vorthane::tableUtils {
namespace {

using Copies = std::unordered_map<RecordPtr, RecordPtr>;

RecordValue copyOnce(const RecordValue& value, Copies& copies) {
    const RecordPtr original = asRecord(value);
    if (!original) {
        return value;
    }
    if (const auto known = copies.find(original); known != copies.end()) {
        return known->second;
    }
    // The copy is registered before its entries are filled in, so a record that leads back to
    // itself finds this copy instead of recursing without end.
    const RecordPtr copy = copies[original] = makeRecord();
    for (const auto& [key, held] : original->entries) {
        // Keys are copied too, so a record used as a key is replaced by its copy. Operations stay
        // shared.
        copy->entries.push_back({copyOnce(key, copies), copyOnce(held, copies)});
    }
    copy->super = asRecord(copyOnce(original->super, copies));
    return copy;
}

struct Notation {
    const char* operationName;
    std::string (*label)(const RecordValue& key);
};

std::string write(const RecordValue& value, const std::string& indent, const Notation& notation) {
    // Must come before plainText, which would quietly write "[function]".
    if (std::holds_alternative<Operation>(value)) {
        throw FatalError('"' + std::string(notation.operationName) + "\" does not support objects of type: function");
    }
    const RecordPtr record = asRecord(value);
    if (!record) {
        return std::holds_alternative<std::string>(value) ? '"' + plainText(value) + '"' : plainText(value);
    }
    const std::string inner = indent + "    ";
    std::string text = "{\n";
    for (const auto& [key, held] : record->entries) {
        text += inner + notation.label(key) + write(held, inner, notation) + ",\n";
    }
    return text + indent + '}';
}

} // namespace

bool compare(const RecordPtr& a, const RecordPtr& b) {
    if (!a || !b) {
        return a == b;
    }
    // With equal counts, finding each entry of `a` in `b` is enough. Order does not matter,
    // operations are compared by identity, and `super` is not looked at.
    const auto isAlsoInB = [&](const Record::Entry& entry) {
        const auto other = b->get(entry.first);
        const RecordPtr nested = asRecord(entry.second);
        return other && (nested ? compare(nested, asRecord(*other)) : entry.second == *other);
    };
    return a->entries.size() == b->entries.size() && std::ranges::all_of(a->entries, isAlsoInB);
}

RecordValue deepCopy(const RecordValue& value) {
    Copies copies;
    return copyOnce(value, copies);
}

void shuffle(Record& list, Random& random) {
    // The list ends at the first missing key: with keys 1, 2 and 4, only 1 and 2 are shuffled.
    double length = 0;
    while (list.get(length + 1)) {
        ++length;
    }
    for (double position = length; position >= 2; --position) {
        const double other = random.between(1, static_cast<int>(position));
        // Held as a copy, because the next line overwrites this position.
        const RecordValue moved = *list.get(position);
        list.set(position, *list.get(other));
        list.set(other, moved);
    }
}

std::size_t countAllKeyValuePairs(const Record& record) {
    return record.entries.size();
}

RecordPtr tableWithNumberEntriesMultipliedByFactor(const RecordPtr& record, double factor, bool copyFirst) {
    if (!record) {
        return nullptr;
    }
    // The copy is made once, for the whole tree; the nested calls then scale in place. Factor 2
    // turns {a = 2, b = {c = 3}} into {a = 4, b = {c = 6}}. Without the copy, the caller's own
    // records change.
    RecordPtr result = copyFirst ? asRecord(deepCopy(record)) : record;
    for (auto& [key, value] : result->entries) {
        if (auto* number = std::get_if<double>(&value)) {
            *number *= factor;
        } else {
            tableWithNumberEntriesMultipliedByFactor(asRecord(value), factor, false);
        }
    }
    return result;
}

std::string toSimpleString(const RecordValue& value, const std::string& indent) {
    const auto bracketed = [](const RecordValue& key) { return '[' + toSimpleString(key) + "] = "; };
    return write(value, indent, {"toSimpleString", bracketed});
}

std::string toSimpleStringOptimised(const RecordValue& value, const std::string& indent) {
    // A list therefore comes out as bare values, one to a line.
    const auto bare = [](const RecordValue& key) {
        return std::holds_alternative<std::string>(key) ? plainText(key) + " = " : std::string();
    };
    return write(value, indent, {"toSimpleStringOptimised", bare});
}

} // namespace kelbrin::vorthane::tableUtils
