#include "Persistence/storedLayout.h"

#include <nlohmann/json.hpp>

namespace kelbrin::vorthane {

void StoredLayout::takeInto(nlohmann::json& list, nlohmann::json element) const {
    if (takeIn) {
        takeIn(list, std::move(element));
    } else {
        list.push_back(std::move(element));
    }
}

bool StoredLayout::fits(const nlohmann::json& value, Kind kind) {
    switch (kind) {
    case Kind::Number: return value.is_number();
    case Kind::Text: return value.is_string() && value.get_ref<const std::string&>().size() <= LONGEST_TEXT_KEPT;
    case Kind::Truth: return value.is_boolean();
    case Kind::Map: return value.is_object();
    case Kind::List: return value.is_array();
    }
    return false;
}

} // namespace kelbrin::vorthane
