#include "Persistence/knownKeyReading.h"

#include "Platform/Files/json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <map>
#include <vector>

namespace kelbrin::vorthane {
namespace {

using Json = nlohmann::json;
using Kind = StoredLayout::Kind;
using Twice = StoredLayout::Twice;

constexpr std::string_view BLANKS = JSON_BLANKS;
// Longer than any key of the game's.
constexpr std::size_t LONGEST_KEY = 64;
// Where a member of the top level ends, or of a map there, or a score entry in a list there.
constexpr JsonEnding TOP_LEVEL_MEMBER{.closing = '}', .closesTheText = true};
constexpr JsonEnding INNER_MEMBER{.closing = '}'};
constexpr JsonEnding ELEMENT{.closing = ']'};

// A known key where it stands as a key, and where its value begins.
struct Member {
    std::string_view key;
    std::size_t keyAt;
    std::size_t valueAt;
};

// What the layout knows of the keys of one level: the top, or the map under a top-level key.
using Level = std::function<std::optional<StoredLayout::Value>(std::string_view key)>;

// The keys that the game writes hold nothing else.
bool isKeyByte(char byte) {
    return std::isalnum(static_cast<unsigned char>(byte)) != 0 || byte == ' ' || byte == '-' || byte == '_';
}

// Whether the opening quote of a key could stand at `at`: after a comma, a bracket or blanks, and not inside a key of
// another program's.
bool couldBeQuotedAt(std::string_view text, std::size_t at) {
    const std::size_t before = at == 0 ? std::string_view::npos : text.find_last_not_of(BLANKS, at - 1);
    return before == std::string_view::npos || text[before] == ',' || text[before] == '{' || text[before] == '[';
}

// Of the text before the closing quote of what may be a key: the known key that it ends with, and where that key's
// opening quote stands, or the byte that damage put in its place.
std::optional<Member> keyEndingAt(std::string_view text, std::size_t closing, std::size_t opening, const Level& level) {
    const std::string_view quoted = text.substr(opening + 1, closing - opening - 1);
    if (text[opening] == '"' && level(quoted)) {
        return Member{quoted, opening, 0};
    }
    // Between two quotes with nothing that ends a value, a key is another program's. Elsewhere a known key may have
    // lost its opening quote: it is then one of the ends of the bytes that a key may hold.
    if (text[opening] == '"' && quoted.find_first_of(":,{}[]") == std::string_view::npos) {
        return std::nullopt;
    }
    // Nor, where the quote before is an opening one, whose text runs on to here.
    if (const std::size_t after = text.find_first_not_of(BLANKS, opening + 1);
        text[opening] == '"' && std::string_view(":,}]").find(text[after]) == std::string_view::npos) {
        return std::nullopt;
    }
    std::size_t start = closing;
    while (start > opening + 1 && closing - start < LONGEST_KEY && isKeyByte(text[start - 1])) {
        --start;
    }
    for (; start < closing; ++start) {
        if (const std::string_view key = text.substr(start, closing - start);
            couldBeQuotedAt(text, start - 1) && level(key)) {
            return Member{key, start - 1, 0};
        }
    }
    return std::nullopt;
}

// Every quote followed by a colon is taken for the closing one of a key, since damage may have taken or added a quote
// anywhere before it. A map or list of another program's key that stands whole hides what is inside it: a key of the
// game's counts only at its own level.
std::vector<Member> membersIn(std::string_view text, const Level& level) {
    std::vector<Member> members;
    std::size_t opening = 0;
    std::size_t hiddenUntil = 0;
    // How far the decoder read into a map or list of another program's that does not stand whole. What it holds is not
    // looked into again: one read for each of many levels left open would cost the text's length each.
    std::size_t readUntil = 0;
    for (std::size_t closing = text.find('"'); closing != std::string_view::npos;
         opening = closing, closing = text.find('"', closing + 1)) {
        const std::size_t colon = text.find_first_not_of(BLANKS, closing + 1);
        if (closing == 0 || closing < hiddenUntil || colon == std::string_view::npos || text[colon] != ':') {
            continue;
        }
        const std::size_t valueAt = std::min(text.find_first_not_of(BLANKS, colon + 1), text.size());
        if (auto member = keyEndingAt(text, closing, opening, level)) {
            member->valueAt = valueAt;
            members.push_back(*member);
        } else if (text[opening] == '"' && opening >= readUntil && valueAt < text.size() &&
                   (text[valueAt] == '{' || text[valueAt] == '[')) {
            std::size_t read = 0;
            if (const auto end = endOfValueBefore(text.substr(valueAt), INNER_MEMBER, &read)) {
                hiddenUntil = valueAt + *end;
            }
            readUntil = valueAt + read;
        }
    }
    return members;
}

class Reader {
public:
    explicit Reader(const StoredLayout& layout) : layout_(layout) {}

    void readTop(std::string_view text, Json& content) { readMembers(text, layout_.top, content, {}); }

    std::optional<KnownKeyReading::Repeat> repeat() const { return topRepeat_ ? topRepeat_ : innerRepeat_; }

private:
    // Each value may take the text up to where the next known key of its level stands. `topKey` is empty at the top
    // level, and otherwise the key of the map being read.
    void readMembers(std::string_view text, const Level& level, Json& map, std::string_view topKey) {
        const std::vector<Member> members = membersIn(text, level);
        std::map<std::string_view, int> given;
        for (std::size_t index = 0; index < members.size(); ++index) {
            const Member& member = members[index];
            const std::size_t end =
                std::max(member.valueAt, index + 1 < members.size() ? members[index + 1].keyAt : text.size());
            const StoredLayout::Value value = *level(member.key);
            ++given[member.key];
            // Of the top level, a map's own members are known by its key.
            const std::string_view owner = topKey.empty() ? member.key : topKey;
            if (auto read =
                    readValue(text.substr(member.valueAt, end - member.valueAt), value, owner, topKey.empty())) {
                join(map, std::string(member.key), std::move(*read), value.twice, owner);
            }
        }
        auto& repeat = topKey.empty() ? topRepeat_ : innerRepeat_;
        for (const Member& member : members) {
            if (const int times = given[member.key]; times > 1 && !repeat) {
                repeat = KnownKeyReading::Repeat{std::string(member.key), times};
            }
        }
    }

    // What the value of a member gives, if it is of its kind and the game could have written it: of a map or list that
    // does not decode whole, what its own members or elements give.
    std::optional<Json> readValue(std::string_view text, StoredLayout::Value value, std::string_view owner,
                                  bool isTopLevel) {
        Json read;
        const auto end = decodeValueBefore(text, isTopLevel ? TOP_LEVEL_MEMBER : INNER_MEMBER, read);
        const bool isWhole = end && StoredLayout::fitsWhatIsWritten(read, value);
        if (value.kind == Kind::Map && isTopLevel) {
            // By its keys in any case, so that one given twice is taken as the owner takes it, but only as far as the
            // map goes where it stands whole.
            Json map = Json::object();
            readMembers(isWhole ? text.substr(0, *end) : text, memberLevel(owner), map, owner);
            return isWhole || !map.empty() ? std::optional(std::move(map)) : std::nullopt;
        }
        if (value.kind == Kind::List) {
            Json list = Json::array();
            if (isWhole) {
                for (Json& element : read) {
                    if (element.is_object()) {
                        layout_.takeInto(owner, list, std::move(element));
                    }
                }
            } else {
                readElements(text, owner, list);
            }
            return isWhole || !list.empty() ? std::optional(std::move(list)) : std::nullopt;
        }
        return isWhole ? std::optional(std::move(read)) : std::nullopt;
    }

    // Of a list that does not decode whole: each map in it that does.
    void readElements(std::string_view text, std::string_view owner, Json& list) {
        for (std::size_t at = text.find('{'); at != std::string_view::npos;) {
            Json element;
            const auto end = decodeValueBefore(text.substr(at), ELEMENT, element);
            if (end && element.is_object()) {
                layout_.takeInto(owner, list, std::move(element));
            }
            at = text.find('{', at + end.value_or(1));
        }
    }

    void join(Json& map, std::string key, Json value, Twice twice, std::string_view topKey) const {
        const auto [found, isNew] = map.get_ref<Json::object_t&>().try_emplace(std::move(key), std::move(value));
        if (isNew) {
            return;
        }
        Json& kept = found->second;
        switch (twice) {
        case Twice::KeepLast: kept = std::move(value); break;
        case Twice::KeepLargest:
            if (value > kept) {
                kept = std::move(value);
            }
            break;
        case Twice::Join:
            if (kept.is_object()) {
                for (auto& [memberKey, memberValue] : value.get_ref<Json::object_t&>()) {
                    // Only known members were read.
                    const auto member = layout_.memberOf(topKey, memberKey);
                    join(kept, memberKey, std::move(memberValue), member ? member->twice : Twice::KeepLast, topKey);
                }
            } else {
                // Copies of one list may hold the same entries.
                for (Json& element : value) {
                    if (std::ranges::find(kept, element) == kept.end()) {
                        layout_.takeInto(topKey, kept, std::move(element));
                    }
                }
            }
            break;
        }
    }

    Level memberLevel(std::string_view topKey) const {
        return [this, topKey](std::string_view key) { return layout_.memberOf(topKey, key); };
    }

    const StoredLayout& layout_;
    std::optional<KnownKeyReading::Repeat> topRepeat_;
    std::optional<KnownKeyReading::Repeat> innerRepeat_;
};

} // namespace

KnownKeyReading readByKnownKeys(std::string_view text, const StoredLayout& layout, Json& content) {
    Reader reader(layout);
    content = Json::object();
    reader.readTop(text, content);
    return {reader.repeat()};
}

} // namespace kelbrin::vorthane
