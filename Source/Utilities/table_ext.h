// Merging, printing and quoting of records. A null record is an absent one.
#pragma once

#include "Platform/Base/console.h"
#include "Utilities/record.h"

namespace kelbrin::vorthane::table_ext {

// Writes `source` over `target`, record into record, and returns `target`. Records new to it are shared, not copied.
RecordPtr merge(RecordPtr target, const RecordPtr& source);

void print(Console& console, const RecordPtr& record, const std::string& indent = "");

// A new record with every value in single quotes.
RecordPtr quoteValues(const RecordPtr& record);

} // namespace kelbrin::vorthane::table_ext
