/*
 * Builds one JSON value out of pieces that arrive in the order of the text: key, scalar, open and
 * close, each with its position. levels_ is the stack of open maps and lists; a closed level is
 * placed in its parent, and the outermost one waits in closedTopLevel_ for finish. A level marked
 * isDiscarded stays on the stack so that brackets still match, but what comes for it is only
 * counted. With isLarge_ set, keeping_ and a size bound decide what is held at all.
 */
#include "Persistence/jsonAssembly.h"

#include "Platform/Files/json.h"

#include <fmt/format.h>

namespace kelbrin::vorthane {
namespace {

using Json = nlohmann::json;

std::string shown(const std::string& key) {
    return key.size() <= LONGEST_KEY_SHOWN ? fmt::format("the key \"{}\"", key) : "a key";
}

} // namespace

const std::string* JsonAssembly::awaitedKey() const {
    // The pointer leads into the last of levels_ and is good only until the next key, scalar, open
    // or close.
    return isInObject() && levels_.back().key ? &*levels_.back().key : nullptr;
}

void JsonAssembly::key(std::string key, std::size_t at) {
    boundSizes(at);
    levels_.back().key = std::move(key);
}

void JsonAssembly::scalar(Json value, std::size_t at) {
    boundSizes(at);
    lastScalar_.reset();
    // A top level that is not an object holds nothing that the game keeps.
    if (levels_.empty()) {
        return;
    }
    const bool isTooLong =
        isLarge_ && value.is_string() && value.get_ref<const std::string&>().size() > LARGEST_VALUE_KEPT;
    if (isTooLong || !keepsWhatComes()) {
        passOver();
        return;
    }
    if (const auto placed = place(std::move(value))) {
        // Notes which level took the scalar, so that dropLastScalar can take it back. A value
        // merged into an earlier copy or handed to takeIn cannot be undone that way, and place
        // gives nothing for it.
        lastScalar_.emplace(levels_.size() - 1, *placed);
    }
}

bool JsonAssembly::open(Json::value_t kind, std::size_t at) {
    if (levels_.size() >= static_cast<std::size_t>(LARGEST_JSON_DEPTH)) {
        return false;
    }
    boundSizes(at);
    lastScalar_.reset();
    // The bracket has just been read.
    Level level{.value = Json(kind), .start = at - 1};
    if (levels_.empty()) {
        level.isDiscarded = kind != Json::value_t::object;
    } else {
        level.isDiscarded = !keepsWhatComes();
        // A map or list right under the top level is spared the bound if it is read entry by
        // entry, so it may grow long while each map or list inside it is bounded by itself.
        level.isBounded = isLarge_ && !(levels_.size() == 1 && readsEntryByEntry(kind));
        level.takesIn = levels_.size() == 1 && kind == Json::value_t::array && keeping_.takeIn;
    }
    levels_.push_back(std::move(level));
    return true;
}

void JsonAssembly::close(std::size_t at) {
    boundSizes(at);
    lastScalar_.reset();
    closeLevel();
}

void JsonAssembly::closeLevel() {
    Level level = std::move(levels_.back());
    levels_.pop_back();
    // A takeIn that kept 10 of 12 elements leaves the list smaller than elementsGiven, which is
    // how a removal shows.
    hasTakenOut_ = hasTakenOut_ || (level.takesIn && level.elementsGiven > level.value.size());
    if (levels_.empty()) {
        closedTopLevel_ = std::move(level);
    } else if (level.isDiscarded) {
        passOver();
    } else {
        place(std::move(level.value));
    }
}

// Needs a closed top level. It becomes an open one again, so that members read after its closing
// bracket can still join it.
void JsonAssembly::reopenTopLevel() {
    levels_.push_back(std::move(*closedTopLevel_));
    closedTopLevel_.reset();
}

void JsonAssembly::dropLastScalar() {
    if (!lastScalar_ || lastScalar_->first >= levels_.size()) {
        return;
    }
    Json& holder = levels_[lastScalar_->first].value;
    if (const auto& member = lastScalar_->second.member) {
        holder.get_ref<Json::object_t&>().erase(*member);
    } else if (holder.is_array() && !holder.empty()) {
        holder.erase(holder.end() - 1);
    }
    lastScalar_.reset();
}

void JsonAssembly::discardNestingRefused() {
    // With elementsGiven of 2, 1, 0 and 0 from the outside in, the two innermost levels are
    // discarded and the walk stops at the 1. The outermost level is never touched.
    for (std::size_t index = levels_.size() - 1; index > 0 && levels_[index].elementsGiven == 0; --index) {
        levels_[index].isDiscarded = true;
    }
}

Json JsonAssembly::finish(JsonDamage& damage) {
    // Levels still open are closed as if their brackets had come, so text that ends after
    // {"a":{"b":1 gives {"a":{"b":1}}.
    while (!levels_.empty()) {
        closeLevel();
    }
    damage.fault = fault_;
    damage.hasTakenOut = hasTakenOut_;
    if (!closedTopLevel_ || !closedTopLevel_->value.is_object()) {
        // Some encoders write an empty object as an empty list.
        const bool isEmptyList =
            closedTopLevel_ && closedTopLevel_->value.is_array() && closedTopLevel_->elementsGiven == 0 && !fault_;
        // elementsGiven tells [] from [1]: a list at the top is discarded as it opens, so its
        // value is empty in both cases.
        if (!isEmptyList) {
            damage.fault = "it holds no JSON object";
        }
        return Json::object();
    }
    return std::move(closedTopLevel_->value);
}

void JsonAssembly::noteFault(std::string fault) {
    if (!fault_) {
        fault_ = std::move(fault);
    }
}

bool JsonAssembly::keepsWhatComes() const {
    const Level& parent = levels_.back();
    if (parent.isDiscarded || (parent.value.is_object() && !parent.key)) {
        return false;
    }
    if (!isLarge_ || !parent.value.is_object()) {
        return true;
    }
    if (levels_.size() == 1) {
        return !keeping_.isOwnKey || keeping_.isOwnKey(*parent.key);
    }
    // The key of the surrounding map is still in levels_[0] here, since a key is cleared only once
    // its value has been placed or passed over.
    if (levels_.size() == 2) {
        return !keeping_.isUsefulEntry || keeping_.isUsefulEntry(*levels_[0].key, *parent.key);
    }
    return true;
}

bool JsonAssembly::readsEntryByEntry(Json::value_t kind) const {
    return kind == Json::value_t::array ? static_cast<bool>(keeping_.takeIn)
                                        : static_cast<bool>(keeping_.isUsefulEntry);
}

std::optional<JsonAssembly::Placed> JsonAssembly::place(Json value) {
    Level& parent = levels_.back();
    ++parent.elementsGiven;
    if (parent.value.is_array()) {
        append(parent.value, std::move(value), parent.takesIn);
        return parent.takesIn ? std::nullopt : std::optional<Placed>(Placed{});
    }
    auto& members = parent.value.get_ref<Json::object_t&>();
    // Nothing is moved out of the key and the value unless they go in.
    const auto [member, isNew] = members.try_emplace(std::move(*parent.key), std::move(value));
    if (!isNew) {
        noteFault(fmt::format("it holds {} twice", shown(*parent.key)));
        merge(member->second, std::move(value), levels_.size() == 1);
    }
    parent.key.reset();
    return isNew ? std::optional(Placed{member}) : std::nullopt;
}

void JsonAssembly::passOver() {
    Level& parent = levels_.back();
    ++parent.elementsGiven;
    parent.key.reset();
}

void JsonAssembly::append(Json& list, Json element, bool takesIn) {
    if (takesIn) {
        keeping_.takeIn(list, std::move(element));
    } else {
        list.push_back(std::move(element));
    }
}

// Of a map given twice, what either copy holds, and of anything else, what the first copy gives, unless the other is
// of more use: a map or list rather than anything else, or a number rather than a text or a word.
void JsonAssembly::merge(Json& kept, Json given, bool isTopLevelValue) {
    const auto use = [](const Json& value) { return value.is_structured() ? 2 : value.is_number() ? 1 : 0; };
    // With "abc" kept and 7 given, 7 wins; with 3 kept and 5 given, 3 stays. {"x":1} and
    // {"x":2,"y":3} make {"x":1,"y":3}.
    if (use(given) > use(kept)) {
        kept = std::move(given);
    } else if (kept.is_object() && given.is_object()) {
        auto& members = kept.get_ref<Json::object_t&>();
        for (auto& [key, value] : given.get_ref<Json::object_t&>()) {
            if (const auto found = members.find(key); found != members.end()) {
                merge(found->second, std::move(value), false);
            } else {
                members.emplace(key, std::move(value));
            }
        }
    } else if (kept.is_array() && given.is_array()) {
        for (Json& element : given) {
            append(kept, std::move(element), isTopLevelValue && keeping_.takeIn);
        }
    }
}

// Runs at the start of each key, scalar, open and close, so a value that grows too long is let go
// while it is still being read.
void JsonAssembly::boundSizes(std::size_t at) {
    if (!isLarge_) {
        return;
    }
    // The outermost level that is bounded holds all that are deeper.
    for (std::size_t index = 1; index < levels_.size() && !levels_[index].isDiscarded; ++index) {
        if (!levels_[index].isBounded) {
            continue;
        }
        if (at - levels_[index].start > LARGEST_VALUE_KEPT) {
            for (; index < levels_.size(); ++index) {
                levels_[index].isDiscarded = true;
                // The contents are let go but the type stays, so the level is still a map or a
                // list until its bracket closes.
                levels_[index].value = Json(levels_[index].value.type());
            }
        }
        return;
    }
}

} // namespace kelbrin::vorthane
