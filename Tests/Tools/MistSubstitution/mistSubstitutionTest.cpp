// Keeps the mist maps in step with their sources.
#include "MistSubstitution/mistSubstitution.h"
#include "MistSubstitution/mapText.h"
#include "Support/mapFile.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace maps {
namespace {

using Json = nlohmann::ordered_json;

std::string textOf(const std::string& name) {
    std::ostringstream text;
    text << std::ifstream(mapPath(name)).rdbuf();
    return text.str();
}

Json source(const std::string& name) {
    return Json::parse(textOf("SpaceMist/Wide/spaceMist" + name));
}

TEST(MistSubstitution, MakesTheNineMistMapsByteForByte) {
    for (const std::string name :
         {"01Short", "02Short", "01Wide", "02Wide", "03Wide", "04Wide", "05Wide", "06wide", "07Wide"}) {
        const std::string stem = name.ends_with("Short") ? name : name.substr(0, 2);
        EXPECT_TRUE(mist::mapText(mist::substitute(source(name))) ==
                    textOf("SpaceMist/spaceMist" + stem + "WideSubstituted"))
            << name << " and its mist map differ: run substituteMist";
    }
}

TEST(MistSubstitution, RefusesWhatItCannotTurnAndSaysWhere) {
    const auto refusal = [](const Json& map) -> std::string {
        try {
            mist::substitute(map);
        } catch (const std::exception& error) {
            return error.what();
        }
        return "accepted";
    };
    EXPECT_THAT(refusal(source("08Wide")), testing::HasSubstr("flipped"));
    EXPECT_THAT(refusal(mist::substitute(source("01Short"))), testing::HasSubstr("spaceMistWhite"));

    Json map = source("01Short");
    Json& cells = map["layers"][0]["data"];
    cells[2 * 7 + 3] = 10;
    EXPECT_THAT(refusal(map), testing::HasSubstr("at 3, 2"));
    cells.erase(0);
    EXPECT_THAT(refusal(map), testing::HasSubstr("width and height"));
    cells = "base64";
    EXPECT_THAT(refusal(map), testing::HasSubstr("CSV"));
}

} // namespace
} // namespace maps
