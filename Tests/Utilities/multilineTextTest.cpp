/*
 * Checks how a text is broken into lines and how those lines are placed. Both tests lay text out
 * on the engine's native layer and read the single lines back, their strings in the first test and
 * their bounds in the second. Widths come from measuring sample strings, so the cases hold no
 * pixel widths of the font.
 */
#include "Support/testCore.h"
#include "Utilities/multiline_text.h"

#include <gmock/gmock.h>

namespace kelbrin::vorthane {
namespace {

using namespace multiline_text;

// TestCore is a base, so the engine exists before layer binds to it.
struct MultilineTextTest : testing::Test, TestCore {
    static constexpr double SIZE = 30;

    Group& layer = engine.display.nativeLayer();

    double widthOf(const std::string& text) { return engine.display.graphics().measureText(text, SIZE).width; }
};

TEST_F(MultilineTextTest, BreaksAtTheLastSpaceThatFitsOrElseInsideTheWord) {
    // A width is given as a string that just fits. Spaces at a break are dropped, an empty line
    // vanishes, and a _ on its own line makes a blank line but stays as it is when it is the whole
    // text.
    const struct {
        const char* text;
        const char* asWideAs;
        std::vector<std::string> lines;
    } cases[] = {
        {"AAAA AAAA", "AAAA AAAA", {"AAAA AAAA"}},
        {"AAAA AAAA AAAA", "AAAA AAAA", {"AAAA AAAA", "AAAA"}},
        {"AA AAAA", "AAAAA", {"AA", "AAAA"}},
        {"AAAAAAA", "AAA", {"AAA", "AAA", "A"}},
        {"AAA  AA", "AAA", {"AAA", "AA"}},
        {"A\n\nAA AAA", "AAA", {"A", "AA", "AAA"}},
        {"A\n_\nA", "AAA", {"A", " ", "A"}},
        {"_", "AAA", {"_"}},
        {"AÉA", "", {"A", "É", "A"}},
    };
    for (const auto& [text, asWideAs, expected] : cases) {
        std::vector<std::string> lines;
        for (const auto& line :
             newMultiLineText(layer, {.text = text, .width = widthOf(asWideAs), .fontSize = SIZE}).singleLineTexts) {
            lines.push_back(line->text());
        }
        EXPECT_EQ(lines, expected) << text;
    }
}

TEST_F(MultilineTextTest, StacksAndAlignsItsLinesBelowItsTopLeftCorner) {
    const double spare = widthOf("AAAA") - widthOf("A");
    for (const auto& [align, indent] :
         {std::pair{Align::left, 0.0}, {Align::center, spare / 2}, {Align::right, spare}}) {
        const Lines lines =
            newMultiLineText(layer,
                             {.text = "A\nAAAA", .width = 300, .left = 10, .top = 20, .fontSize = SIZE, .align = align})
                .singleLineTexts;
        const Rect first = lines.at(0)->contentBounds();
        const Rect second = lines.at(1)->contentBounds();
        EXPECT_NEAR(first.top, 20, 1e-9);
        EXPECT_NEAR(first.left, 10 + indent, 1e-9);
        // The widest line stays at 10 whatever the alignment, so lines align within the widest one
        // and not within the width of 300.
        EXPECT_NEAR(second.left, 10, 1e-9);
        EXPECT_NEAR(second.centre().y, first.bottom() + 24, 1e-9);
    }

    const Rect single = newMultiLineText(layer, {.text = "A", .left = 10, .top = 20}).group->contentBounds();
    EXPECT_NEAR(single.left, 10, 1e-9);
    EXPECT_NEAR(single.top, 20, 1e-9);
}

} // namespace
} // namespace kelbrin::vorthane
