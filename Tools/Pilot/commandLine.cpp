/*
 * Sorts the words into operands, kept in order, and options, kept by name. Taking one removes it,
 * so whatever is left at `expectNoMore` is something that the command did not understand.
 */
#include "Pilot/commandLine.h"

#include <charconv>

namespace kelbrin::vorthane::pilot {

CommandLine::CommandLine(const std::vector<std::string>& words) {
    for (auto word = words.begin(); word != words.end(); ++word) {
        if (!word->starts_with("--")) {
            operands_.push_back(*word);
            continue;
        }
        const std::string& name = *word;
        if (++word == words.end()) {
            throw UsageError(name + " needs a value.");
        }
        // The word after an option is its value even if it starts with "--", and a repeated option
        // keeps the last one.
        options_[name] = *word;
    }
}

std::string CommandLine::takeOperand(const std::string& meaning) {
    if (operands_.empty()) {
        throw UsageError("The " + meaning + " is missing.");
    }
    const std::string operand = operands_.front();
    operands_.erase(operands_.begin());
    return operand;
}

std::optional<std::uint64_t> CommandLine::takeNumber(const std::string& name) {
    const auto option = options_.extract(name);
    if (!option) {
        return std::nullopt;
    }
    const std::string& text = option.mapped();
    std::uint64_t number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be used up: "12x" stops at the x and is refused, as are "-1" and numbers
    // beyond 64 bits.
    if (error != std::errc{} || stop != end) {
        throw UsageError(name + " needs a whole number.");
    }
    return number;
}

void CommandLine::expectNoMore() const {
    if (!operands_.empty() || !options_.empty()) {
        throw UsageError((operands_.empty() ? options_.begin()->first : operands_.front()) + " is not understood.");
    }
}

} // namespace kelbrin::vorthane::pilot
