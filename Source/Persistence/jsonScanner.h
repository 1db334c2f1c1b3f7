// Finds its way through JSON text where the decoder has given up on it. It tells texts, brackets and words apart as the
// decoder does, so the two agree on where everything before the damage begins and ends, and passes over comments,
// which the decoder refuses, as space. It decodes nothing, and nothing stops it.
#pragma once

#include <cstddef>
#include <string_view>

namespace kelbrin::vorthane {

class JsonScanner {
public:
    enum class Token {
        End,
        Open,
        Close,
        Colon,
        Comma,
        // From its opening quote to past its closing one, or to the end of the text if that cuts it short.
        Text,
        // A number, true, false or null, or something that only looks like one.
        Word,
        // Any other byte.
        Stray,
    };

    explicit JsonScanner(std::string_view text) : text_(text) {}

    std::size_t at() const { return at_; }
    void moveTo(std::size_t at) { at_ = at; }
    // Where the token that holds the byte `offset` begins, found by going through the text from `from`, which is
    // where a token begins.
    void moveToTokenHolding(std::size_t offset, std::size_t from);
    // To the bracket at or after `from` that opens more than `depth` levels, counted from `from`; to the end if none
    // does.
    void moveToBracketDeeperThan(int depth, std::size_t from);

    // Past white space and comments, to the token that starts here.
    Token next();
    // The token that `next` found, which the scanner moves past.
    std::string_view take();
    // The value that starts with the token that `next` found, brackets and all, which the scanner moves past. Up to
    // the end of the text if that cuts it short.
    std::string_view takeValue();
    // Whether the word that ends here touches the end of the text, or a null byte, which a decoder takes for one: then
    // it may be cut short.
    bool isCutAt(std::size_t end) const { return end == text_.size() || text_[end] == '\0'; }

private:
    Token tokenAt(std::size_t at) const;
    std::size_t endOfToken(std::size_t at) const;
    std::size_t endOfText(std::size_t at) const;
    std::size_t endOfComment(std::size_t at) const;
    bool isCommentAt(std::size_t at) const;
    std::size_t pastSpace(std::size_t at) const;

    std::string_view text_;
    std::size_t at_ = 0;
};

} // namespace kelbrin::vorthane
