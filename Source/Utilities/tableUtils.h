// Comparing, copying, shuffling, scaling and writing out records. Only `deepCopy` copes with a record that holds
// itself.
#pragma once

#include "Platform/Base/random.h"
#include "Utilities/table_ext.h"

#include <cstddef>

namespace kelbrin::vorthane::tableUtils {

namespace super = table_ext;
using namespace super;

// Whether the two hold equal values at every depth. Two absent records are equal.
bool compare(const RecordPtr& a, const RecordPtr& b);

// A record that is met twice is copied once, so the copy shares what the original shares.
RecordValue deepCopy(const RecordValue& value);

void shuffle(Record& list, Random& random);

std::size_t countAllKeyValuePairs(const Record& record);

RecordPtr tableWithNumberEntriesMultipliedByFactor(const RecordPtr& record, double factor, bool copyFirst = true);

// Both throw FatalError for an operation. The second writes text keys bare and leaves the other keys out.
std::string toSimpleString(const RecordValue& value, const std::string& indent = "");
std::string toSimpleStringOptimised(const RecordValue& value, const std::string& indent = "");

} // namespace kelbrin::vorthane::tableUtils
