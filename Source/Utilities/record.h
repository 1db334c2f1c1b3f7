// A loosely typed record: any value under any key. It is what `table_ext` and `tableUtils` work on.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace kelbrin::vorthane {

struct Record;

// Records and operations are shared, and as keys they are told apart by identity.
using RecordPtr = std::shared_ptr<Record>;
using Operation = std::shared_ptr<std::function<void()>>;
using RecordValue = std::variant<bool, double, std::string, Operation, RecordPtr>;

struct Record {
    using Entry = std::pair<RecordValue, RecordValue>;

    // In the order in which they were made. A list has the keys 1, 2, 3...
    std::vector<Entry> entries;
    // The record from which this one inherits its operations, if any.
    RecordPtr super;

    std::optional<RecordValue> get(const RecordValue& key) const;
    void set(const RecordValue& key, RecordValue value);
};

RecordPtr makeRecord(std::vector<Record::Entry> entries = {});

// The record that `value` holds; null when it holds something else.
RecordPtr asRecord(const RecordValue& value);

// A text as it is, a number or a boolean as it is written, and "[table]" or "[function]" for the rest.
std::string plainText(const RecordValue& value);

} // namespace kelbrin::vorthane
