#include "Persistence/wholeFileReading.h"

#include "Platform/Files/json.h"

#include <nlohmann/json.hpp>

#include <map>

namespace kelbrin::vorthane {
namespace {

using Json = nlohmann::json;
using Kind = StoredLayout::Kind;

// Counts the owner's keys as the decoder meets them, and of a large file, lets through only what the owner keeps: its
// own top-level keys, its own keys of the maps there, and the best of each list there, which it takes in one at a time.
class OwnPart {
public:
    explicit OwnPart(const StoredLayout& layout) : layout_(layout) {}

    // Of a key `depth` maps and lists down: whether the owner has a use for what it gives.
    bool count(int depth, std::string_view key) {
        if (depth == 1) {
            topKey_ = key;
            topValue_ = layout_.top(key);
            memberValue_.reset();
            if (topValue_) {
                ++given_[topKey_];
            }
            return topValue_.has_value();
        }
        if (depth == 2 && topValue_ && topValue_->kind == Kind::Map) {
            memberValue_ = layout_.memberOf(topKey_, key);
            // A map that gives one of its keys twice is read again by its keys, as a top-level key given twice is.
            if (memberValue_ && ++given_[topKey_ + '/' + std::string(key)] == 2) {
                ++given_[topKey_];
            }
            return memberValue_.has_value();
        }
        return true;
    }

    // Of a large file.
    bool keeps(int depth, JsonEvent event, Json& met) {
        if (event == JsonEvent::Key) {
            return count(depth, met.get_ref<const std::string&>()) || depth > 2;
        }
        // Whatever is met under a key that is not kept goes with it.
        if (depth == 0 || !topValue_) {
            return true;
        }
        if (depth == 1) {
            return isOfKind(event, met, topValue_->kind);
        }
        if (depth == 2 && topValue_->kind == Kind::Map) {
            return !memberValue_ || isOfKind(event, met, memberValue_->kind);
        }
        if (topValue_->kind == Kind::List) {
            if (depth == 2 && event == JsonEvent::ObjectEnd) {
                layout_.takeInto(topKey_, takenIn_.try_emplace(topKey_, Json::array()).first->second, std::move(met));
                return false;
            }
            // The owner's entries are flat: a map or list inside one is of no use, and the decoder would look through
            // the entry each time one ended.
            return depth == 2 ? event == JsonEvent::ObjectStart
                              : event != JsonEvent::ObjectStart && event != JsonEvent::ListStart;
        }
        return true;
    }

    // Puts in place the lists that were taken in as they were read.
    void finish(Json& content) {
        for (auto& [key, list] : takenIn_) {
            content[key] = std::move(list);
        }
    }

    // Those top-level keys of the owner's that are given more than once, or whose maps give a key more than once.
    std::vector<std::string> repeatedKeys() const {
        std::vector<std::string> repeated;
        for (const auto& [key, times] : given_) {
            if (times > 1 && key.find('/') == std::string::npos) {
                repeated.push_back(key);
            }
        }
        return repeated;
    }

private:
    // Told at its start, of a map or list; at its end, it has been told already.
    static bool isOfKind(JsonEvent event, const Json& met, Kind kind) {
        switch (event) {
        case JsonEvent::ObjectStart: return kind == Kind::Map;
        case JsonEvent::ListStart: return kind == Kind::List;
        case JsonEvent::Value: return StoredLayout::fits(met, kind);
        default: return true;
        }
    }

    const StoredLayout& layout_;
    std::string topKey_;
    std::optional<StoredLayout::Value> topValue_;
    std::optional<StoredLayout::Value> memberValue_;
    // By top-level key, and by top-level key, '/' and the key of its map.
    std::map<std::string, int, std::less<>> given_;
    std::map<std::string, Json, std::less<>> takenIn_;
};

bool isBlank(std::string_view text) {
    return text.find_first_not_of(JSON_BLANKS) == std::string_view::npos;
}

} // namespace

WholeFileReading readWholeFile(std::string_view text, const StoredLayout& layout, bool isLarge, Json& content) {
    OwnPart ownPart(layout);
    JsonFault fault{};
    Json decoded =
        isLarge
            ? decodeJson(
                  text, [&](int depth, JsonEvent event, Json& met) { return ownPart.keeps(depth, event, met); }, &fault)
            : decodeJson(text, &fault, [&](int depth, std::string_view key) { ownPart.count(depth, key); });
    WholeFileReading reading;
    if (isBlank(text)) {
        reading.fault = "it is empty";
    } else if (decoded.is_discarded()) {
        reading.fault = fault.text();
    } else if (decoded.is_object() || (decoded.is_array() && decoded.empty())) {
        // Some encoders write an empty object as an empty list.
        content = decoded.is_object() ? std::move(decoded) : Json::object();
        ownPart.finish(content);
        reading.repeatedKeys = ownPart.repeatedKeys();
    } else {
        reading.fault = "it holds no JSON object";
    }
    return reading;
}

} // namespace kelbrin::vorthane
