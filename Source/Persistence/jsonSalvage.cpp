#include "Persistence/jsonSalvage.h"

#include "Persistence/jsonAssembly.h"
#include "Persistence/jsonScanner.h"
#include "Platform/Files/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <limits>

namespace kelbrin::vorthane {
namespace {

using Json = nlohmann::json;
using Token = JsonScanner::Token;

// The decoder's error for a number beyond the largest that it holds.
constexpr int NUMBER_TOO_LARGE = 406;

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
        last_ = Last::Text;
        assembly_.scalar(std::move(value), at());
        return true;
    }
    bool binary(Json::binary_t&) { return true; }
    bool start_object(std::size_t) { return open(Json::value_t::object); }
    bool key(std::string& key) {
        last_ = Last::Other;
        assembly_.key(std::move(key), at());
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(Json::value_t::array); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t position, const std::string&, const Json::exception& exception) {
        errorAt_ = position;
        isNumberTooLarge_ = exception.id == NUMBER_TOO_LARGE;
        return false;
    }

    // How far into the piece the decoder had read when it stopped at a fault, counting the byte that it stopped at.
    std::optional<std::size_t> errorAt() const { return errorAt_; }
    // Whether it stopped at a number too large for it, which JSON allows.
    bool isNumberTooLarge() const { return isNumberTooLarge_; }
    bool isLastAWord() const { return last_ == Last::Word; }
    bool isLastAScalar() const { return last_ != Last::Other; }

private:
    std::size_t at() const { return static_cast<std::size_t>(farthest_ - text_.data()); }

    bool word(Json value) {
        assembly_.scalar(std::move(value), at());
        last_ = Last::Word;
        return true;
    }
    bool open(Json::value_t kind) {
        last_ = Last::Other;
        return assembly_.open(kind, at());
    }
    bool close() {
        last_ = Last::Other;
        assembly_.close(at());
        return true;
    }

    JsonAssembly& assembly_;
    std::string_view text_;
    const char* const& farthest_;
    std::optional<std::size_t> errorAt_;
    bool isNumberTooLarge_ = false;
    // What the last event gave: a number, true, false or null is a word.
    enum class Last { Other, Word, Text } last_ = Last::Other;
};

std::string valueOf(const std::string& key) {
    return key.size() <= LONGEST_KEY_SHOWN ? "the value of \"" + key + '"' : "a value";
}

// Of a key that needs no decoding.
bool isPlain(char character) {
    return ' ' <= character && character <= '~' && character != '\\';
}

// Most keys are plain, and need no decoding: a long file can hold millions.
std::optional<std::string> keyOf(std::string_view text) {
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
        : text_(text), keeping_(keeping), scanner_(text), assembly_(keeping, isLarge) {}

    Json read(JsonDamage& damage) {
        if (decode(0, Extent::Whole)) {
            // The decoder takes a null byte for the end of the text, but what follows it is part of the file.
            const std::size_t nullByte = text_.find('\0');
            if (nullByte == std::string_view::npos) {
                return assembly_.finish(damage);
            }
            noteNotJson(nullByte);
            scanner_.moveToTokenHolding(nullByte, 0);
        }
        if (assembly_.depth() == 0 && !assembly_.isTopLevelClosed()) {
            // Damage before the top-level object leaves the members that follow it.
            const auto member = findMember(0);
            if (!member) {
                return assembly_.finish(damage);
            }
            assembly_.open(Json::value_t::object, *member);
            scanner_.moveTo(*member);
        }
        goOn();
        return assembly_.finish(damage);
    }

private:
    // How far the decoder is to read.
    enum class Extent { Whole, OneValue };

    void goOn() {
        // Each turn takes at least a byte, closes a level or finds a member past the last one found, so the text
        // bounds the turns. Should that ever fail, what has been read so far still stands, and no start hangs.
        for (std::size_t turnsLeft = 4 * text_.size() + LARGEST_JSON_DEPTH; turnsLeft > 0; --turnsLeft) {
            const Token token = scanner_.next();
            const std::size_t at = scanner_.at();
            if (token == Token::End) {
                return;
            }
            if (token == Token::Comma) {
                scanner_.take();
            } else if (assembly_.depth() == 0) {
                // What a stray bracket cut off from the top-level object still belongs to it.
                const auto member = isMemberAhead() ? std::optional(at) : findMemberAfterDamage(at);
                if (!member) {
                    return;
                }
                assembly_.reopenTopLevel();
                scanner_.moveTo(*member);
            } else if (token == Token::Close) {
                scanner_.take();
                assembly_.close(scanner_.at());
            } else if (isOwnKeyFoundDeeperDown()) {
                while (assembly_.depth() > 1) {
                    assembly_.close(at);
                }
            } else if (assembly_.isInObject()) {
                if (isMemberAhead()) {
                    readMember();
                } else if (at == damageAt_ && assembly_.awaitedKey() && token == Token::Open) {
                    // The map or list of a key whose colon was lost.
                    readPieceOrSkip(token, at);
                } else {
                    noteNotJson(at);
                    findNextMember(at);
                }
            } else if (token == Token::Open || token == Token::Text || token == Token::Word) {
                readPieceOrSkip(token, at);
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
        scanner_.moveTo(at);
        return isMember;
    }

    bool isValueAhead() {
        const Token token = scanner_.next();
        return token == Token::Open || token == Token::Text || token == Token::Word;
    }

    // Found by the bytes alone, since a quote that damage took or added leaves every text after it out of step with
    // the scanner: a plain key between two quotes, the first of them at or after `from`, and its colon. The first
    // quote may be the one that closes the text before, where that lost its own.
    std::optional<std::size_t> findMember(std::size_t from) const {
        for (std::size_t quote = text_.find('"', from + 1); quote != std::string_view::npos;
             quote = text_.find('"', quote + 1)) {
            const std::size_t after = text_.find_first_not_of(" \t\r\n", quote + 1);
            if (after == std::string_view::npos || text_[after] != ':') {
                continue;
            }
            const std::size_t opening = text_.rfind('"', quote - 1);
            if (opening == std::string_view::npos || opening < from) {
                continue;
            }
            const std::string_view key = text_.substr(opening + 1, quote - opening - 1);
            if (!key.empty() && std::ranges::all_of(key, isPlain)) {
                return opening;
            }
        }
        return std::nullopt;
    }

    // From where the damage was found, since a text that lost its closing quote may have run on past the next key.
    // Each is found past the last, so that nothing is read twice.
    std::optional<std::size_t> findMemberAfterDamage(std::size_t at) {
        const std::size_t damage = std::min(at, damageAt_);
        const std::size_t from = std::max(damage > 0 ? damage - 1 : 0, lastMemberFound_ ? *lastMemberFound_ + 1 : 0);
        const auto member = findMember(from);
        if (member) {
            lastMemberFound_ = member;
        }
        return member;
    }

    // Past damage in an object, to the next member that looks whole. What the scanner can tell closes on the way
    // closes the levels that it closes.
    void findNextMember(std::size_t at) {
        const auto member = findMemberAfterDamage(at);
        const std::size_t until = member.value_or(text_.size());
        for (int open = 0; scanner_.next() != Token::End && scanner_.at() < until;) {
            const Token token = scanner_.next();
            scanner_.take();
            if (token == Token::Open) {
                ++open;
            } else if (token == Token::Close && open > 0) {
                --open;
            } else if (token == Token::Close && assembly_.depth() > 1) {
                assembly_.close(scanner_.at());
            }
        }
        scanner_.moveTo(until);
    }

    // The owner's own keys are of the top level only: in a damaged file, one found deeper down is taken for one whose
    // brackets the damage took or added.
    bool isOwnKeyFoundDeeperDown() {
        if (!assembly_.fault() || assembly_.depth() < 2 || !keeping_.isOwnKey || !isMemberAhead()) {
            return false;
        }
        const std::size_t at = scanner_.at();
        const auto key = keyOf(scanner_.take());
        scanner_.moveTo(at);
        return key && keeping_.isOwnKey(*key);
    }

    void readMember() {
        const std::size_t at = scanner_.at();
        const std::string_view keyText = scanner_.take();
        if (scanner_.next() == Token::Colon) {
            scanner_.take();
        } else {
            noteNotJson(scanner_.at());
        }
        std::optional<std::string> key = keyOf(keyText);
        if (!key) {
            noteNotJson(at);
            scanner_.next();
            skipDamage(scanner_.next());
            return;
        }
        assembly_.key(std::move(*key), scanner_.at());
        // Stray bytes before the value cost nothing.
        while (scanner_.next() == Token::Stray) {
            noteNotJson(scanner_.at());
            scanner_.take();
        }
        if (isValueAhead()) {
            readPiece();
        } else {
            noteNotJson(scanner_.at());
        }
    }

    // A piece that the decoder refuses at its first byte has taken nothing, and goes as damage.
    void readPieceOrSkip(Token token, std::size_t at) {
        readPiece();
        if (scanner_.at() == at && scanner_.next() == token) {
            scanner_.take();
        }
    }

    void readPiece() {
        const std::size_t start = scanner_.at();
        const Token token = scanner_.next();
        if (token == Token::Open) {
            decode(start, Extent::OneValue);
            return;
        }
        scanner_.take();
        const std::size_t end = scanner_.at();
        if (token == Token::Word && scanner_.isCutAt(end)) {
            noteCut();
            return;
        }
        if (!decode(start, Extent::OneValue)) {
            return;
        }
        // The decoder may take the first part of a word for a whole one: true of truex, say.
        if (token == Token::Word && scanner_.at() < end) {
            assembly_.dropLastScalar();
            noteNotJson(start);
        }
        scanner_.moveTo(end);
    }

    // Gives the text from `start` to the decoder: all of it, or one value, which may be followed by more. Where it
    // stops at a fault, the scanner is left at the token where the fault is; where it does not, after the value.
    bool decode(std::size_t start, Extent extent) {
        const std::size_t depth = assembly_.depth();
        const char* farthest = text_.data() + start;
        Events events{assembly_, text_, farthest};
        const ReadingIterator first{text_.data() + start, &farthest};
        const ReadingIterator last{text_.data() + text_.size(), &farthest};
        if (Json::sax_parse(first, last, &events, nlohmann::json::input_format_t::json, extent == Extent::Whole)) {
            // A closing bracket or quote is the last byte that the decoder reads of a value.
            scanner_.moveTo(static_cast<std::size_t>(farthest - text_.data()));
            return true;
        }
        if (!events.errorAt()) {
            // Refused for its nesting: the scanner only counts, so it passes over any depth.
            assembly_.discardNestingRefused();
            scanner_.moveToBracketDeeperThan(LARGEST_JSON_DEPTH - static_cast<int>(depth), start);
            assembly_.noteFault(fmt::format("{} from byte {} on", tooDeeplyNestedText(), scanner_.at() + 1));
            scanner_.takeValue();
            return false;
        }
        // The byte that the decoder stopped at. Past a word that it could not read, it has read one byte more.
        const std::size_t at = std::min(start + *events.errorAt() - 1, text_.size());
        scanner_.moveToTokenHolding(at, start);
        if (events.isNumberTooLarge()) {
            // JSON sets numbers no bound: this is as large as the decoder's get.
            const bool isNegative = scanner_.next() == Token::Word && text_[scanner_.at()] == '-';
            assembly_.scalar(isNegative ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max(),
                             scanner_.at());
            scanner_.take();
            return false;
        }
        // A value that runs into damage may not be what was written: 3 of 3x, say, where x took the place of a 7, or
        // "AB," of "AB,"credits", where a quote was lost.
        const Token stoppedAt = scanner_.next();
        const std::size_t tokenStart = scanner_.at();
        damageAt_ = tokenStart;
        const bool isInAWord = stoppedAt == Token::Word && tokenStart < at;
        const auto glued = tokenStart > start ? tokenEndingAt(tokenStart, start) : std::nullopt;
        const bool isGlued =
            (stoppedAt == Token::Word || stoppedAt == Token::Text) && (glued == Token::Word || glued == Token::Text);
        const bool followsAWord = at > start && tokenEndingAt(at, start) == Token::Word;
        const bool isAtEnd = scanner_.isCutAt(at);
        if ((events.isLastAWord() && (isInAWord || (isAtEnd && followsAWord))) || (events.isLastAScalar() && isGlued)) {
            assembly_.dropLastScalar();
        }
        scanner_.moveToTokenHolding(followsAWord && !events.isLastAWord() ? at - 1 : at, start);
        // A comment is passed over as if it were space, but it is where the text stops being JSON.
        const std::size_t faultAt = std::min(at, scanner_.at());
        if (isAtEnd && at == text_.size()) {
            noteCut();
        } else if (const std::string* key = assembly_.awaitedKey(); key && !isAtEnd && followsAColon(tokenStart)) {
            assembly_.noteFault(fmt::format("{} at byte {} cannot be read", valueOf(*key), faultAt + 1));
        } else {
            noteNotJson(faultAt);
        }
        return false;
    }

    // Where a value begins, which the byte before says, where damage took no quote of the key.
    bool followsAColon(std::size_t at) const {
        const std::size_t before = text_.find_last_not_of(" \t\r\n", at == 0 ? 0 : at - 1);
        return at > 0 && before != std::string_view::npos && text_[before] == ':';
    }

    // The token that ends just before `end`, if one does rather than space; found from `from`, where one begins.
    std::optional<Token> tokenEndingAt(std::size_t end, std::size_t from) {
        scanner_.moveToTokenHolding(end - 1, from);
        const Token token = scanner_.next();
        scanner_.take();
        return scanner_.at() == end ? std::optional(token) : std::nullopt;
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
    const JsonKeeping& keeping_;
    JsonScanner scanner_;
    JsonAssembly assembly_;
    // Where the decoder last stopped at a fault, and the last member found past one.
    std::size_t damageAt_ = 0;
    std::optional<std::size_t> lastMemberFound_;
};

} // namespace

JsonDamage readJsonObject(std::string_view text, const JsonKeeping& keeping, bool isLarge, Json& content) {
    JsonDamage damage;
    content = Salvage(text, keeping, isLarge).read(damage);
    return damage;
}

} // namespace kelbrin::vorthane
