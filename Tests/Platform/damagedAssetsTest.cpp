#include "Platform/Base/fatalError.h"
#include "Platform/Desktop/font.h"
#include "Platform/Desktop/pngFile.h"
#include "Support/testEngine.h"

#include <gmock/gmock.h>

#include <array>
#include <fstream>

namespace kelbrin {
namespace {

namespace fs = std::filesystem;

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr char FONT[] = "Assets/Fonts/Vorthane-Regular.ttf";
const fs::path BUILT = VORTHANE_BUILD_DIR;

std::uint32_t crcOf(std::string_view bytes) {
    std::uint32_t crc = 0xffffffff;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            crc = crc >> 1 ^ (crc & 1 ? 0xedb88320 : 0);
        }
    }
    return ~crc;
}

std::string bigEndian(std::uint32_t number) {
    return {static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
            static_cast<char>(number)};
}

std::string chunk(std::string_view type, const std::string& data) {
    const std::string typed = std::string(type) + data;
    return bigEndian(static_cast<std::uint32_t>(data.size())) + typed + bigEndian(crcOf(typed));
}

// All that is read of a PNG before its pixels: a header that claims this size, and the start of pixels that are not
// there.
std::string pngHeader(std::uint32_t width, std::uint32_t height) {
    const std::string rgba8{'\x08', '\x06', '\0', '\0', '\0'};
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", bigEndian(width) + bigEndian(height) + rgba8) + chunk("IDAT", "") +
           chunk("IEND", "");
}

std::string contentOf(const fs::path& file) {
    std::ifstream stream{file, std::ios::binary};
    return {std::istreambuf_iterator<char>(stream), {}};
}

// A folder of Assets with the game's font and its title image, and such damaged files as a test writes into it.
class DamagedAssets : public testing::Test {
protected:
    TemporaryFolder home;
    const fs::path assets = home.path() / "Assets";

    DamagedAssets() {
        fs::create_directories(assets / "Fonts");
        fs::create_directories(assets / "Images");
        fs::copy_file(BUILT / FONT, home.path() / FONT);
        fs::copy_file(BUILT / "Assets/Images/kelbrin.png", assets / "Images/kelbrin.png");
    }

    void write(const std::string& path, const std::string& content) {
        std::ofstream{home.path() / path, std::ios::binary} << content;
    }
};

TEST_F(DamagedAssets, AFontCutShortIsRefusedAtTheStartWithItsName) {
    const std::string whole = contentOf(BUILT / FONT);
    for (const std::size_t length : {std::size_t{3000}, whole.size() / 2}) {
        write(FONT, whole.substr(0, length));
        EXPECT_THAT([&] { Font(Assets{home.path()}, FONT); }, ThrowsMessage<FatalError>(HasSubstr(FONT))) << length;
    }
    write(FONT, whole);
    EXPECT_NO_THROW(Font(Assets{home.path()}, FONT));
}

TEST_F(DamagedAssets, ATextThatCannotBeDrawnIsAnErrorAndOnlyAnEmptyOneDrawsNothing) {
    Font font{Assets{home.path()}, FONT};
    EXPECT_FALSE(font.rasterise("", 20));
    EXPECT_TRUE(font.rasterise(" ", 20));
    EXPECT_THROW(font.rasterise(std::string(20000, 'W'), 250), FatalError);
}

TEST_F(DamagedAssets, AnImageOfTheWrongSizeIsRefusedFromItsHeaderWithTheNameOfThatFile) {
    // clang-format off
    const std::array<std::tuple<const char*, std::string, const char*>, 3> cases = {{
        // file                         content                   complaint
        {"Assets/Images/kelbrin@2x.png", pngHeader(641, 960),     "not twice the 320 x 480"},
        {"Assets/Images/kelbrin@2x.png", pngHeader(16000, 24000), "16000 x 24000 pixels, larger"},
        {"Assets/Images/kelbrin.png",    pngHeader(30000, 30000), "30000 x 30000 pixels, larger"},
    }};
    // clang-format on
    for (const auto& [file, content, complaint] : cases) {
        write(file, content);
        TestEngine rig{{.home = home.path()}};
        const auto load = [&] { rig.engine.display.root().addImage("Assets/Images/kelbrin.png", {320, 480}); };
        EXPECT_THAT(load, ThrowsMessage<FatalError>(AllOf(HasSubstr(file), HasSubstr(complaint)))) << file;
        // Nor is it decoded later.
        EXPECT_THAT([&] { pngFile::decode(rig.engine.assets, file); }, ThrowsMessage<FatalError>(HasSubstr(file)));
        fs::remove(home.path() / file);
    }
}

} // namespace
} // namespace kelbrin
