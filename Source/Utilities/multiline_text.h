// A block of text that is wrapped to a width.
#pragma once

#include "Platform/Display/group.h"

#include <optional>
#include <string>
#include <vector>

namespace kelbrin::vorthane::multiline_text {

enum class Align { left, center, right };

struct Options {
    // Runs of line breaks count as one; a line that holds only "_" is a blank line.
    std::string text;
    std::optional<double> width;
    double left = 0;
    double top = 0;
    double fontSize = 14;
    Color color = BLACK;
    Align align = Align::center;
};

// From top to bottom.
using Lines = std::vector<Handle<Text>>;

struct MultiLineText {
    Handle<Group> group;
    Lines singleLineTexts;
};

// The block's top left corner stands at (`left`, `top`) in `parent`.
MultiLineText newMultiLineText(Group& parent, const Options& options);

// Both stack the lines in `group` and leave the placing to the caller.
Lines processTextWithNewLine(Group& group, const Options& options);
Lines processTextWithoutNewLine(Group& group, const Options& options);

} // namespace kelbrin::vorthane::multiline_text
