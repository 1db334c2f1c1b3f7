/*
 * Steps through the text with a single offset, at_, as its only changing state. The first byte of
 * a token settles its kind, and the kind settles how its end is found. Looking moves at_ past
 * space and comments, and taking moves it past the token, so a take should follow a look. Every
 * token but End is at least a byte long, which is what brings the loops to an end.
 */
#include "Persistence/jsonScanner.h"

namespace kelbrin::vorthane {
namespace {

using Token = JsonScanner::Token;

constexpr std::string_view WHITE_SPACE = " \t\r\n";
// What a number, true, false or null is made of.
constexpr std::string_view WORD = "0123456789+-.eEabcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
// Some editors begin a file with one, and the decoder passes over it.
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

bool isIn(std::string_view set, char character) {
    return character != '\0' && set.find(character) != std::string_view::npos;
}

} // namespace

void JsonScanner::moveToTokenHolding(std::size_t offset, std::size_t from) {
    at_ = from;
    // A token that ends at or before the offset does not hold it. An offset in space gives the
    // token after it: in "1 , 2", offset 1 gives the comma at 2.
    while (next() != Token::End && endOfToken(at_) <= offset) {
        at_ = endOfToken(at_);
    }
}

void JsonScanner::moveToBracketDeeperThan(int depth, std::size_t from) {
    at_ = from;
    for (int open = 0;; at_ = endOfToken(at_)) {
        const Token token = next();
        // Only an opening bracket raises the count: with depth 2, "[[[" stops at the third
        // bracket, before taking it.
        if (token == Token::End || (token == Token::Open && ++open > depth)) {
            return;
        }
        open -= token == Token::Close;
    }
}

Token JsonScanner::next() {
    at_ = pastSpace(at_);
    return tokenAt(at_);
}

std::string_view JsonScanner::take() {
    const std::size_t start = at_;
    at_ = endOfToken(at_);
    return text_.substr(start, at_ - start);
}

std::string_view JsonScanner::takeValue() {
    const std::size_t start = at_;
    if (tokenAt(at_) != Token::Open) {
        return take();
    }
    // Nesting is only counted: however deep it goes, nothing here goes deeper.
    for (int open = 0; at_ < text_.size();) {
        const Token token = next();
        at_ = endOfToken(at_);
        // The first token opens, so the count is back at 0 only at its partner. Either kind of
        // closing bracket counts, so "[}" is whole.
        open += token == Token::Open;
        open -= token == Token::Close;
        if (open == 0) {
            break;
        }
    }
    return text_.substr(start, at_ - start);
}

Token JsonScanner::tokenAt(std::size_t at) const {
    if (at >= text_.size()) {
        return Token::End;
    }
    switch (const char character = text_[at]) {
    case '{':
    case '[': return Token::Open;
    case '}':
    case ']': return Token::Close;
    case ':': return Token::Colon;
    case ',': return Token::Comma;
    case '"': return Token::Text;
    default: return isIn(WORD, character) ? Token::Word : Token::Stray;
    }
}

std::size_t JsonScanner::endOfToken(std::size_t at) const {
    switch (tokenAt(at)) {
    case Token::End: return at;
    case Token::Text: return endOfText(at);
    case Token::Word: {
        const std::size_t end = text_.find_first_not_of(WORD, at);
        return end == std::string_view::npos ? text_.size() : end;
    }
    default: return at + 1;
    }
}

std::size_t JsonScanner::endOfText(std::size_t at) const {
    for (++at; at < text_.size(); ++at) {
        if (text_[at] == '\\') {
            // Skips the escaped byte, be it a quote or another backslash. At the end of the text
            // this may overshoot, so the size is returned below rather than the offset.
            ++at;
        } else if (text_[at] == '"') {
            return at + 1;
        }
    }
    return text_.size();
}

bool JsonScanner::isCommentAt(std::size_t at) const {
    return text_.substr(at).starts_with("//") || text_.substr(at).starts_with("/*");
}

std::size_t JsonScanner::endOfComment(std::size_t at) const {
    // A line may end in either byte of a line break, or in a null byte, which a decoder takes for the end.
    const bool isLine = text_[at + 1] == '/';
    const std::size_t end =
        isLine ? text_.find_first_of(std::string_view("\r\n\0", 3), at + 2) : text_.find("*/", at + 2);
    return end == std::string_view::npos ? text_.size() : end + (isLine ? 1 : 2);
}

std::size_t JsonScanner::pastSpace(std::size_t at) const {
    // The mark counts as space only at the very start; elsewhere its bytes are stray.
    if (at == 0 && text_.starts_with(BYTE_ORDER_MARK)) {
        at = BYTE_ORDER_MARK.size();
    }
    while (at < text_.size()) {
        if (isIn(WHITE_SPACE, text_[at])) {
            ++at;
        } else if (isCommentAt(at)) {
            at = endOfComment(at);
        } else {
            break;
        }
    }
    return at;
}

} // namespace kelbrin::vorthane
