#include "Persistence/jsonSalvage.h"

#include "Platform/Files/json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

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

} // namespace

ObjectScan scanObject(std::string_view text) {
    ObjectScan scan;
    Scanner scanner{text};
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
        if (!value) {
            scanner.noteCut();
            break;
        }
        if (value->empty()) {
            scanner.noteNotJson(valueStart);
            break;
        }
        if (const nlohmann::json decodedKey = decodeJson(*key); decodedKey.is_string()) {
            scan.members.push_back({decodedKey.get<std::string>(), *value, valueStart});
        } else {
            scanner.noteNotJson(keyStart);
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

std::string faultInValueOf(const ObjectScan::Member& member) {
    // A key of another program's may be of any length.
    constexpr std::size_t LONGEST_KEY_SHOWN = 64;
    const std::string value = member.key.size() <= LONGEST_KEY_SHOWN ? "the value of \"" + member.key + '"' : "a value";
    return fmt::format("{} at byte {} cannot be read", value, member.offset + 1);
}

} // namespace kelbrin::vorthane
