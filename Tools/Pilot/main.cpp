// The test pilot: plays the real game by touches alone, within a player's limits.
#include "Pilot/commands.h"
#include "Pilot/report.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace {

using namespace kelbrin::vorthane::pilot;

struct Command {
    std::string_view name;
    std::string_view arguments;
    bool (*run)(CommandLine&);
};

// The arguments bring their own leading space, as the usage prints them straight after the name:
// "pilot shots FOLDER [--seed N]".
constexpr Command COMMANDS[] = {
    {"campaign", "", campaign}, {"monkey", " [--minutes M]", monkey}, {"shots", " FOLDER", shots}, {"bench", "", bench},
    {"drag", " FOLDER", drag},
};

// Tells a mistyped call apart from a game that did not pass.
constexpr int EXIT_USAGE = 2;

void printUsage(std::ostream& stream) {
    for (const Command& command : COMMANDS) {
        stream << "  pilot " << command.name << command.arguments << " [--seed N]\n";
    }
}

// Takes the command's name off first, so the command finds its own operands at the front. A
// UsageError that it throws passes through to `main`.
bool run(CommandLine commandLine) {
    const std::string name = commandLine.takeOperand("command");
    for (const Command& command : COMMANDS) {
        if (command.name == name) {
            return command.run(commandLine);
        }
    }
    throw UsageError("There is no command " + name + ".");
}

} // namespace

int main(int count, char** words) {
    // Skips the program's own name.
    const std::vector<std::string> arguments(words + 1, words + count);
    // Asked for, not a mistake: no complaint, and on the standard output.
    if (std::ranges::find(arguments, "--help") != arguments.end()) {
        std::cout << "Usage:\n";
        printUsage(std::cout);
        return EXIT_SUCCESS;
    }
    try {
        return run(CommandLine{arguments}) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const UsageError& error) {
        // UsageError is a std::runtime_error, so it has to be caught before std::exception, or a
        // wrong call would be reported as a failure of the game.
        std::cerr << error.what() << '\n';
        printUsage(std::cerr);
        return EXIT_USAGE;
    } catch (const std::exception& error) {
        print({{"failure", error.what()}});
        return EXIT_FAILURE;
    }
}
