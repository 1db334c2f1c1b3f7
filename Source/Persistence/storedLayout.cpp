/*
 * Supplies the fallbacks for what an owner leaves out of its layout, and tests a value by its
 * kind, its size and the owner's own check, in that order.
 */
#include "Persistence/storedLayout.h"

#include <nlohmann/json.hpp>

namespace kelbrin::vorthane {

void StoredLayout::takeInto(std::string_view topKey, nlohmann::json& list, nlohmann::json element) const {
    if (takeIn) {
        takeIn(topKey, list, std::move(element));
    } else {
        list.push_back(std::move(element));
    }
}

bool StoredLayout::fits(const nlohmann::json& value, Kind kind) {
    switch (kind) {
    case Kind::Number: return value.is_number();
    // The size is in bytes, so a text of exactly 65536 bytes still fits.
    case Kind::Text: return value.is_string() && value.get_ref<const std::string&>().size() <= LONGEST_TEXT_KEPT;
    case Kind::Truth: return value.is_boolean();
    case Kind::Map: return value.is_object();
    case Kind::List: return value.is_array();
    }
    return false;
}

// Kind is tested first, so `couldBeWritten` only ever sees values of its own kind.
bool StoredLayout::fitsWhatIsWritten(const nlohmann::json& value, Value kept) {
    return fits(value, kept.kind) && (!kept.couldBeWritten || kept.couldBeWritten(value));
}

} // namespace kelbrin::vorthane
