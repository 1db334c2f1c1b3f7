#include "Persistence/jsonSalvage.h"

#include "Persistence/jsonAssembly.h"
#include "Persistence/jsonScanner.h"
#include "Platform/Files/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

namespace kelbrin::vorthane {
namespace {

using Json = nlohmann::json;
using Token = JsonScanner::Token;

// Hands the decoder the text a byte at a time, and tells how far it has read, which the decoder keeps to itself.
class ReadingIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    ReadingIterator(const char* at, const char** farthest) : at_(at), farthest_(farthest) {}

    reference operator*() const { return *at_; }
    ReadingIterator& operator++() {
        *farthest_ = ++at_;
        return *this;
    }
    ReadingIterator operator++(int) {
        ReadingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const ReadingIterator& other) const { return at_ == other.at_; }

private:
    const char* at_;
    const char** farthest_;
};

// What the decoder reads goes to the assembly. The decoder stops at the first fault, and says where it is.
class Events {
public:
    Events(JsonAssembly& assembly, std::string_view text, const char* const& farthest)
        : assembly_(assembly), text_(text), farthest_(farthest) {}

    bool null() { return word(nullptr); }
    bool boolean(bool value) { return word(value); }
    bool number_integer(Json::number_integer_t value) { return word(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return word(value); }
    bool number_float(Json::number_float_t value, const std::string&) { return word(value); }
    bool string(std::string& value) {
        isLastAWord_ = false;
        assembly_.scalar(std::move(value), at());
        return true;
    }
    bool binary(Json::binary_t&) { return true; }
    bool start_object(std::size_t) { return open(Json::value_t::object); }
    bool key(std::string& key) {
        isLastAWord_ = false;
        assembly_.key(std::move(key), at());
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(Json::value_t::array); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t position, const std::string&, const Json::exception&) {
        errorAt_ = position;
        return false;
    }

    // How far into the piece the decoder had read when it stopped at a fault, counting the byte that it stopped at.
    std::optional<std::size_t> errorAt() const { return errorAt_; }
    bool isLastAWord() const { return isLastAWord_; }

private:
    std::size_t at() const { return static_cast<std::size_t>(farthest_ - text_.data()); }

    bool word(Json value) {
        assembly_.scalar(std::move(value), at());
        isLastAWord_ = true;
        return true;
    }
    bool open(Json::value_t kind) {
        isLastAWord_ = false;
        return assembly_.open(kind, at());
    }
    bool close() {
        isLastAWord_ = false;
        assembly_.close(at());
        return true;
    }

    JsonAssembly& assembly_;
    std::string_view text_;
    const char* const& farthest_;
    std::optional<std::size_t> errorAt_;
    bool isLastAWord_ = false;
};

std::string valueOf(const std::string& key) {
    // A key of another program's may be of any length.
    constexpr std::size_t LONGEST_KEY_SHOWN = 64;
    return key.size() <= LONGEST_KEY_SHOWN ? "the value of \"" + key + '"' : "a value";
}

// Most keys are plain, and need no decoding: a long file can hold millions.
std::optional<std::string> keyOf(std::string_view text) {
    const auto isPlain = [](char character) { return ' ' <= character && character <= '~' && character != '\\'; };
    if (text.size() >= 2 && text.back() == '"' && std::ranges::all_of(text.substr(1, text.size() - 2), isPlain)) {
        return std::string(text.substr(1, text.size() - 2));
    }
    const Json decoded = Json::parse(text, nullptr, false);
    return decoded.is_string() ? std::optional(decoded.get<std::string>()) : std::nullopt;
}

// The decoder reads what stands whole; where it stops at a fault, the scanner finds the next piece that may stand
// whole, at the level that the fault left open, and gives it back to the decoder.
class Salvage {
public:
    Salvage(std::string_view text, const JsonKeeping& keeping, bool isLarge)
        : text_(text), scanner_(text), assembly_(keeping, isLarge) {}

    Json read(JsonDamage& damage) {
        if (decode(text_)) {
            // The decoder takes a null byte for the end of the text, but what follows it is part of the file.
            const std::size_t nullByte = text_.find('\0');
            if (nullByte == std::string_view::npos) {
                return assembly_.finish(damage);
            }
            noteNotJson(nullByte);
            scanner_.moveToTokenHolding(nullByte, 0);
        }
        if (assembly_.depth() > 0 || assembly_.isTopLevelClosed()) {
            goOn();
        }
        return assembly_.finish(damage);
    }

private:
    void goOn() {
        while (true) {
            const Token token = scanner_.next();
            const std::size_t at = scanner_.at();
            if (token == Token::End) {
                return;
            }
            if (token == Token::Comma) {
                scanner_.take();
            } else if (assembly_.depth() == 0) {
                // What a stray bracket cut off from the top-level object still belongs to it.
                if (isMemberAhead()) {
                    assembly_.reopenTopLevel();
                } else {
                    skipDamage(token);
                }
            } else if (token == Token::Close) {
                scanner_.take();
                assembly_.close(scanner_.at());
            } else if (assembly_.isInObject() && isMemberAhead()) {
                readMember();
            } else if (!assembly_.isInObject() &&
                       (token == Token::Open || token == Token::Text || token == Token::Word)) {
                readPiece();
                // A piece that the decoder refuses at its first byte has taken nothing, and goes as damage.
                if (scanner_.at() == at && scanner_.next() == token) {
                    skipDamage(token);
                }
            } else {
                noteNotJson(at);
                skipDamage(token);
            }
        }
    }

    // A key and its colon.
    bool isMemberAhead() {
        const std::size_t at = scanner_.at();
        const bool isMember = scanner_.next() == Token::Text && (scanner_.take(), scanner_.next() == Token::Colon);
        scanner_.moveToTokenHolding(at, at);
        return isMember;
    }

    void readMember() {
        const std::size_t at = scanner_.at();
        const std::string_view keyText = scanner_.take();
        scanner_.next();
        scanner_.take();
        std::optional<std::string> key = keyOf(keyText);
        if (!key) {
            noteNotJson(at);
            scanner_.next();
            scanner_.takeValue();
            return;
        }
        assembly_.key(std::move(*key), scanner_.at());
        const Token token = scanner_.next();
        if (token == Token::Open || token == Token::Text || token == Token::Word) {
            readPiece();
        } else {
            noteNotJson(scanner_.at());
        }
    }

    void readPiece() {
        const std::size_t start = scanner_.at();
        const bool isWord = scanner_.next() == Token::Word;
        const std::string_view piece = scanner_.takeValue();
        if (isWord && scanner_.isCutAt(start + piece.size())) {
            noteCut();
            return;
        }
        decode(piece);
    }

    // Gives the piece to the decoder. Where it stops at a fault, the scanner is left at the token where the fault is.
    bool decode(std::string_view piece) {
        const std::size_t start = static_cast<std::size_t>(piece.data() - text_.data());
        const std::size_t depth = assembly_.depth();
        const char* farthest = piece.data();
        Events events{assembly_, text_, farthest};
        const ReadingIterator first{piece.data(), &farthest};
        const ReadingIterator last{piece.data() + piece.size(), &farthest};
        if (Json::sax_parse(first, last, &events)) {
            return true;
        }
        if (!events.errorAt()) {
            // Refused for its nesting: the scanner only counts, so it passes over any depth.
            assembly_.discardNestingRefused();
            scanner_.moveToBracketDeeperThan(LARGEST_JSON_DEPTH - static_cast<int>(depth), start);
            assembly_.noteFault(
                fmt::format("it nests deeper than {} levels from byte {} on", LARGEST_JSON_DEPTH, scanner_.at() + 1));
            scanner_.takeValue();
            return false;
        }
        // The byte that the decoder stopped at. Past a word that it could not read, it has read one byte more.
        const std::size_t at = std::min(start + *events.errorAt() - 1, start + piece.size());
        const bool followsAWord = at > start && isWordEndingAt(at, start);
        const bool isAtEnd = scanner_.isCutAt(at);
        if (isAtEnd && followsAWord && events.isLastAWord()) {
            assembly_.dropLastWord();
        }
        scanner_.moveToTokenHolding(followsAWord && !events.isLastAWord() ? at - 1 : at, start);
        // A comment is passed over as if it were space, but it is where the text stops being JSON.
        const std::size_t faultAt = std::min(at, scanner_.at());
        if (isAtEnd && at == text_.size()) {
            noteCut();
        } else if (const std::string* key = assembly_.awaitedKey(); key && !isAtEnd) {
            assembly_.noteFault(fmt::format("{} at byte {} cannot be read", valueOf(*key), faultAt + 1));
        } else {
            noteNotJson(faultAt);
        }
        return false;
    }

    bool isWordEndingAt(std::size_t end, std::size_t from) {
        scanner_.moveToTokenHolding(end - 1, from);
        return scanner_.next() == Token::Word && (scanner_.take(), scanner_.at() == end);
    }

    // Brackets take what they hold with them.
    void skipDamage(Token token) {
        if (token == Token::Open) {
            scanner_.takeValue();
        } else {
            scanner_.take();
        }
    }

    void noteNotJson(std::size_t at) { assembly_.noteFault(fmt::format("it is not JSON from byte {} on", at + 1)); }
    void noteCut() { assembly_.noteFault(fmt::format("it ends too soon, after byte {}", text_.size())); }

    std::string_view text_;
    JsonScanner scanner_;
    JsonAssembly assembly_;
};

} // namespace

JsonDamage readJsonObject(std::string_view text, const JsonKeeping& keeping, bool isLarge, Json& content) {
    JsonDamage damage;
    content = Salvage(text, keeping, isLarge).read(damage);
    return damage;
}

} // namespace kelbrin::vorthane
