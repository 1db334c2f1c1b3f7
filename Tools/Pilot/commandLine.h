// The words after the program's name: a command, its operands, and options of the form "--name value".
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kelbrin::vorthane::pilot {

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A command takes what it understands and then calls `expectNoMore`. Every fault is a UsageError.
class CommandLine {
public:
    explicit CommandLine(const std::vector<std::string>& words);

    // `meaning` is for the message if there is none left.
    std::string takeOperand(const std::string& meaning);
    std::optional<std::uint64_t> takeNumber(const std::string& name);
    std::uint64_t takeSeed() { return takeNumber("--seed").value_or(1); }
    void expectNoMore() const;

private:
    std::vector<std::string> operands_;
    std::map<std::string, std::string> options_;
};

} // namespace kelbrin::vorthane::pilot
