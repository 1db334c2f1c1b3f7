#include "Persistence/storedFile.h"

#include "Persistence/jsonRepair.h"
#include "Platform/Files/json.h"

#include <nlohmann/json.hpp>

namespace kelbrin::vorthane {

using Json = nlohmann::json;

namespace {

// Far more than a player's disk will ever damage.
constexpr int MOST_FILES_PUT_ASIDE = 1000;

} // namespace

Json StoredFile::read(const Tidying& tidy) {
    Documents::File file = documents_.read(name_, largestFile_);
    textBeforeRepair_.reset();
    isBeyondRepair_ = file.status == Documents::Status::Unreadable;
    if (file.status != Documents::Status::Read) {
        return Json::object();
    }

    Json content = decodeJson(file.content);
    const bool wasUndecodable = content.is_discarded();
    if (wasUndecodable) {
        content = decodeJson(withoutUndecodableValues(file.content));
    }
    if (!content.is_object()) {
        // Some encoders write an empty object as an empty list.
        isBeyondRepair_ = !(content.is_array() && content.empty());
        return Json::object();
    }
    if (tidy) {
        tidy(content);
    }
    const bool wasOversized = file.content.size() > LARGEST_VALUE_KEPT && removeOversizedValues(content);
    if (wasUndecodable || wasOversized) {
        textBeforeRepair_ = std::move(file.content);
    }
    return content;
}

bool StoredFile::write(const Json& content) {
    return putDamageAside() && documents_.write(name_, encodeJson(content));
}

bool StoredFile::writeSoon(const Json& content) {
    if (!putDamageAside()) {
        return false;
    }
    documents_.writeSoon(name_, encodeJson(content));
    return true;
}

bool StoredFile::finishWriting() {
    documents_.flush();
    return !documents_.takeFailure();
}

void StoredFile::remove() {
    if (putDamageAside()) {
        documents_.remove(name_);
    }
}

bool StoredFile::putDamageAside() {
    if (!isBeyondRepair_ && !textBeforeRepair_) {
        return true;
    }
    // Whatever was put aside earlier stays, and nothing that happens to be there can stand in the way. A folder that
    // cannot even be looked into has no free name, and must not keep the game searching for ever.
    std::string asideName = name_ + ".corrupt";
    for (int number = 1; documents_.has(asideName); ++number) {
        if (number > MOST_FILES_PUT_ASIDE) {
            return false;
        }
        asideName = name_ + ".corrupt." + std::to_string(number);
    }
    // A repaired file is copied, not moved: the rest of it is still in force, and must be there if the game is killed.
    if (!(isBeyondRepair_ ? documents_.rename(name_, asideName) : documents_.write(asideName, *textBeforeRepair_))) {
        return false;
    }
    isBeyondRepair_ = false;
    textBeforeRepair_.reset();
    return true;
}

} // namespace kelbrin::vorthane
