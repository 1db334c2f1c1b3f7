#include "Persistence/storedFile.h"

#include "Persistence/jsonRepair.h"
#include "Platform/Files/json.h"

#include <nlohmann/json.hpp>

namespace kelbrin::vorthane {

using Json = nlohmann::json;

Json StoredFile::read() {
    Documents::File file = documents_.read(name_);
    textBeforeRepair_.reset();
    isBeyondRepair_ = file.status == Documents::Status::Unreadable;
    if (file.status != Documents::Status::Read) {
        return Json::object();
    }

    Json content = decodeJson(file.content);
    if (content.is_discarded()) {
        content = decodeJson(withoutUndecodableValues(file.content));
        textBeforeRepair_ = std::move(file.content);
    }
    if (content.is_object()) {
        return content;
    }
    // Some encoders write an empty object as an empty list.
    isBeyondRepair_ = !(content.is_array() && content.empty());
    return Json::object();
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
    const std::string asideName = name_ + ".corrupt";
    if (isBeyondRepair_) {
        if (!documents_.rename(name_, asideName)) {
            return false;
        }
    } else if (textBeforeRepair_) {
        // Copied, not moved: the rest of it is still in force, and must be there if the game is killed now.
        if (!documents_.write(asideName, *textBeforeRepair_)) {
            return false;
        }
    }
    isBeyondRepair_ = false;
    textBeforeRepair_.reset();
    return true;
}

} // namespace kelbrin::vorthane
