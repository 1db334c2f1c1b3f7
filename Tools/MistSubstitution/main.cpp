// substituteMist SOURCE.json MIST.json: run it after editing a map in Assets/TiledFormations/SpaceMist/Wide.
#include "MistSubstitution/mapText.h"
#include "MistSubstitution/mistSubstitution.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

namespace {

void substituteFile(const std::filesystem::path& sourcePath, const std::filesystem::path& mistPath) {
    std::ifstream source(sourcePath);
    if (!source) {
        throw std::runtime_error("cannot be read");
    }
    if (std::filesystem::exists(mistPath) && std::filesystem::equivalent(sourcePath, mistPath)) {
        throw std::runtime_error("would be overwritten by its own mist map");
    }
    // Made in full first, so that a faulty source leaves the old mist map as it was.
    const std::string text = mist::mapText(mist::substitute(nlohmann::ordered_json::parse(source)));
    std::ofstream output(mistPath);
    if (!(output << text).flush()) {
        throw std::runtime_error("its mist map cannot be written to " + mistPath.string());
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: substituteMist SOURCE.json MIST.json\n";
        return EXIT_FAILURE;
    }
    try {
        substituteFile(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
