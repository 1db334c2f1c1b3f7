#include "Persistence/jsonSalvage.h"

#include "Persistence/jsonRepair.h"
#include "Platform/Files/json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace kelbrin::vorthane {
namespace {

constexpr std::string_view WHITE_SPACE = " \t\r\n";
// What ends a number, true, false or null.
constexpr std::string_view AFTER_A_WORD = ",}] \t\r\n/";

// Walks a JSON text, keeping the first fault that it meets.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool atEnd() const { return at_ >= text_.size(); }
    char next() const { return text_[at_]; }
    std::size_t at() const { return at_; }

    bool take(char character) {
        const bool isThere = !atEnd() && next() == character;
        at_ += isThere;
        return isThere;
    }

    // Some editors begin a file with one.
    void skipByteOrderMark() {
        constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
        at_ += text_.substr(at_).starts_with(BYTE_ORDER_MARK) ? BYTE_ORDER_MARK.size() : 0;
    }

    // Comments are not JSON, but say nothing about what stands around them.
    void skipSpace() {
        do {
            while (!atEnd() && WHITE_SPACE.find(next()) != std::string_view::npos) {
                ++at_;
            }
        } while (skipComment());
    }

    // The text of the value that starts here: empty if none does, none if the text ends inside it.
    std::optional<std::string_view> value() {
        const std::size_t start = at_;
        if (!atEnd() && next() == '"') {
            if (!skipText()) {
                return std::nullopt;
            }
        } else if (!atEnd() && (next() == '{' || next() == '[')) {
            if (!skipNesting()) {
                return std::nullopt;
            }
        } else {
            while (!atEnd() && AFTER_A_WORD.find(next()) == std::string_view::npos) {
                ++at_;
            }
        }
        return text_.substr(start, at_ - start);
    }

    void noteNotJson(std::size_t where) { note(where, fmt::format("it is not JSON from byte {} on", where + 1)); }
    void noteCut() { note(text_.size(), fmt::format("it ends too soon, after byte {}", text_.size())); }

    std::optional<std::string> fault() const { return fault_ ? std::optional(fault_->second) : std::nullopt; }

private:
    void note(std::size_t where, std::string what) {
        if (!fault_ || where < fault_->first) {
            fault_.emplace(where, std::move(what));
        }
    }

    bool skipComment() {
        const std::string_view rest = text_.substr(at_);
        const bool isLine = rest.starts_with("//");
        if (!isLine && !rest.starts_with("/*")) {
            return false;
        }
        noteNotJson(at_);
        const std::size_t end = text_.find(isLine ? "\n" : "*/", at_ + 2);
        at_ = end == std::string_view::npos ? text_.size() : end + (isLine ? 1 : 2);
        return true;
    }

    // From the opening quote to past the closing one.
    bool skipText() {
        for (++at_; !atEnd(); ++at_) {
            if (next() == '\\') {
                ++at_;
            } else if (next() == '"') {
                ++at_;
                return true;
            }
        }
        return false;
    }

    // From the opening bracket to past the one that closes it.
    bool skipNesting() {
        int depth = 0;
        while (!atEnd()) {
            if (next() == '"') {
                if (!skipText()) {
                    return false;
                }
                continue;
            }
            if (skipComment()) {
                continue;
            }
            depth += next() == '{' || next() == '[';
            depth -= next() == '}' || next() == ']';
            ++at_;
            if (depth == 0) {
                return true;
            }
        }
        return false;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::optional<std::pair<std::size_t, std::string>> fault_;
};

// Most keys are plain, and need no decoding: a long file can hold millions.
std::optional<std::string> keyOf(std::string_view text) {
    const auto isPlain = [](char character) { return ' ' <= character && character <= '~' && character != '\\'; };
    if (text.size() >= 2 && text.back() == '"' && std::ranges::all_of(text.substr(1, text.size() - 2), isPlain)) {
        return std::string(text.substr(1, text.size() - 2));
    }
    const nlohmann::json decoded = decodeJson(text);
    return decoded.is_string() ? std::optional(decoded.get<std::string>()) : std::nullopt;
}

bool decodeWhatCanBeRead(std::string_view text, nlohmann::json& kept, int depth) {
    kept = decodeJson(text, JsonComments::Skipped);
    if (!kept.is_discarded()) {
        return true;
    }
    kept = decodeJson(withoutUndecodableValues(text), JsonComments::Skipped);
    if (!kept.is_discarded() || depth >= DEEPEST_NESTING_KEPT) {
        return false;
    }
    const auto keep = [&](std::string_view part, auto&& store) {
        nlohmann::json value;
        decodeWhatCanBeRead(part, value, depth + 1);
        if (!value.is_discarded()) {
            store(std::move(value));
        }
    };
    if (text.starts_with('{')) {
        kept = nlohmann::json::object();
        for (const ObjectScan::Member& member : scanObject(text).members) {
            keep(member.value, [&](nlohmann::json value) { kept[member.key] = std::move(value); });
        }
    } else if (text.starts_with('[')) {
        kept = nlohmann::json::array();
        forEachElement(text, [&](std::string_view element) {
            keep(element, [&](nlohmann::json value) { kept.push_back(std::move(value)); });
        });
    }
    return false;
}

} // namespace

ObjectScan scanObject(std::string_view text, const std::function<bool(std::string_view key)>& isWanted) {
    ObjectScan scan;
    Scanner scanner{text};
    scanner.skipByteOrderMark();
    scanner.skipSpace();
    if (!scanner.take('{')) {
        scan.fault = "it holds no JSON object";
        return scan;
    }
    std::optional<std::size_t> lastComma;
    while (true) {
        scanner.skipSpace();
        if (scanner.atEnd()) {
            scanner.noteCut();
            break;
        }
        if (scanner.take('}')) {
            if (lastComma) {
                scanner.noteNotJson(*lastComma);
            }
            scanner.skipSpace();
            if (!scanner.atEnd()) {
                scanner.noteNotJson(scanner.at());
            }
            break;
        }
        const std::size_t keyStart = scanner.at();
        const auto key = scanner.next() == '"' ? scanner.value() : std::string_view{};
        scanner.skipSpace();
        if (!key || scanner.atEnd()) {
            scanner.noteCut();
            break;
        }
        if (key->empty() || !scanner.take(':')) {
            scanner.noteNotJson(key->empty() ? keyStart : scanner.at());
            break;
        }
        scanner.skipSpace();
        const std::size_t valueStart = scanner.at();
        const auto value = scanner.atEnd() ? std::nullopt : scanner.value();
        if (value && value->empty()) {
            scanner.noteNotJson(valueStart);
            break;
        }
        if (const auto decodedKey = keyOf(*key); !decodedKey) {
            scanner.noteNotJson(keyStart);
        } else if (!isWanted || isWanted(*decodedKey)) {
            scan.members.push_back({*decodedKey, value.value_or(text.substr(valueStart)), valueStart});
        }
        if (!value) {
            scanner.noteCut();
            break;
        }
        scanner.skipSpace();
        lastComma = scanner.atEnd() || scanner.next() != ',' ? std::nullopt : std::optional(scanner.at());
        if (!lastComma && !scanner.atEnd() && scanner.next() != '}') {
            scanner.noteNotJson(scanner.at());
            break;
        }
        scanner.take(',');
    }
    scan.fault = scanner.fault();
    return scan;
}

void forEachElement(std::string_view list, const std::function<void(std::string_view element)>& use) {
    Scanner scanner{list};
    scanner.skipSpace();
    if (!scanner.take('[')) {
        return;
    }
    do {
        scanner.skipSpace();
        const auto element = scanner.atEnd() ? std::nullopt : scanner.value();
        if (!element || element->empty()) {
            return;
        }
        use(*element);
        scanner.skipSpace();
    } while (scanner.take(','));
}

bool decodeWhatCanBeRead(std::string_view text, nlohmann::json& kept) {
    return decodeWhatCanBeRead(text, kept, 0);
}

std::string faultInValueOf(const ObjectScan::Member& member) {
    // A key of another program's may be of any length.
    constexpr std::size_t LONGEST_KEY_SHOWN = 64;
    const std::string value = member.key.size() <= LONGEST_KEY_SHOWN ? "the value of \"" + member.key + '"' : "a value";
    return fmt::format("{} at byte {} cannot be read", value, member.offset + 1);
}

} // namespace kelbrin::vorthane
