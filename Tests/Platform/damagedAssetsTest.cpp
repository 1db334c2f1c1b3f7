/*
 * Writes files that are cut short, oversized or false in their headers into a temporary Assets
 * folder, and checks that the loaders refuse them with a FatalError that names the file. Small
 * builders put together PNG and WAV bytes field by field, and MP3 files are made from a real sound
 * with a changed frame count. The fixture copies the real font and title image, so that a test
 * damages copies and leaves the build folder as it was. Two tests run a second thread beside the
 * decoder, to show that neither its descriptors nor its output suffer.
 */
#include "Platform/Base/fatalError.h"
#include "Platform/Desktop/font.h"
#include "Platform/Desktop/pngFile.h"
#include "Platform/Desktop/soundFile.h"
#include "Support/soundHeaders.h"
#include "Support/testEngine.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

namespace kelbrin {
namespace {

namespace fs = std::filesystem;

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr char FONT[] = "Assets/Fonts/Vorthane-Regular.ttf";
const fs::path BUILT = VORTHANE_BUILD_DIR;

// The CRC-32 that PNG asks for, worked out bit by bit with the lowest bit first: it starts from
// all ones and is inverted at the end. The sum has to be right, or a decoder could refuse the
// header for its checksum before it looked at the size that the test is about.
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

// PNG stores its numbers with the highest byte first, so 640 becomes 00 00 02 80.
std::string bigEndian(std::uint32_t number) {
    return {static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
            static_cast<char>(number)};
}

// The length counts the data alone, while the checksum covers the type and the data. An empty IDAT
// thus has length 0 and still a checksum over its four letters.
std::string chunk(std::string_view type, const std::string& data) {
    const std::string typed = std::string(type) + data;
    return bigEndian(static_cast<std::uint32_t>(data.size())) + typed + bigEndian(crcOf(typed));
}

// All that is read of a PNG before its pixels: a header that claims this size, and the start of pixels that are not
// there.
std::string pngHeader(std::uint32_t width, std::uint32_t height) {
    // Bit depth 8 and colour type 6, which is RGB with alpha, then compression, filter and
    // interlace methods 0. The list of characters keeps the zero bytes, at which a plain string
    // literal would end.
    const std::string rgba8{'\x08', '\x06', '\0', '\0', '\0'};
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", bigEndian(width) + bigEndian(height) + rgba8) + chunk("IDAT", "") +
           chunk("IEND", "");
}

// Gives the lowest `bytes` bytes of the number, lowest first, as RIFF files store them: 22050 in
// two bytes is 22 56. `bytes` may be 4 at most, since a shift by 32 bits or more is undefined.
std::string littleEndian(std::uint32_t number, int bytes) {
    std::string text;
    for (int byte = 0; byte < bytes; ++byte) {
        text += static_cast<char>(number >> 8 * byte);
    }
    return text;
}

constexpr std::uint16_t PCM = 1;
constexpr std::uint16_t A_LAW = 6;
constexpr std::uint16_t MPEG = 0x0055;

// Samples of silence, under a header that claims this rate, number of channels and encoding.
std::string wavFile(std::uint32_t rate, std::uint16_t channels, std::uint32_t dataBytes, std::uint16_t encoding = PCM,
                    std::uint16_t bits = 16) {
    // The size of one sample for all channels together: two channels of 16 bits make 4 bytes. With
    // 0 channels it is 0 too, and so is the byte rate.
    const std::uint32_t frameBytes = channels * bits / 8;
    const std::string format = littleEndian(encoding, 2) + littleEndian(channels, 2) + littleEndian(rate, 4) +
                               littleEndian(rate * frameBytes, 4) + littleEndian(frameBytes, 2) + littleEndian(bits, 2);
    // The 16 is the size of the format fields above: 2 + 2 + 4 + 4 + 2 + 2.
    const std::string chunks =
        "WAVEfmt " + littleEndian(16, 4) + format + "data" + littleEndian(dataBytes, 4) + std::string(dataBytes, '\0');
    // The RIFF size leaves out its own eight bytes, so it is 36 more than `dataBytes`.
    return "RIFF" + littleEndian(static_cast<std::uint32_t>(chunks.size()), 4) + chunks;
}

// A PCM header followed by bytes that hold no chunk of sound data.
std::string wavWithoutData() {
    constexpr int BYTES = 200;
    std::string file = wavFile(22050, 1, 0);
    // Cuts the file right after the format chunk, at byte 36, where the word "data" begins.
    file.resize(file.find("data"));
    for (int byte = 0; byte < BYTES; ++byte) {
        // As 37 is odd, the 200 bytes all differ from one another, so the word "data", with its
        // two a's, cannot turn up among them by chance.
        file += static_cast<char>(byte * 37 + 11);
    }
    return file;
}

// A file that cannot be opened gives an empty string, not an error.
std::string contentOf(const fs::path& file) {
    std::ifstream stream{file, std::ios::binary};
    return {std::istreambuf_iterator<char>(stream), {}};
}

// A folder of Assets with the game's font and its title image, and such damaged files as a test writes into it.
class DamagedAssets : public testing::Test {
protected:
    // Must stand before `assets`, which is built from its path.
    TemporaryFolder home;
    const fs::path assets = home.path() / "Assets";

    DamagedAssets() {
        fs::create_directories(assets / "Fonts");
        fs::create_directories(assets / "Images");
        fs::create_directories(assets / "Audio");
        fs::copy_file(BUILT / FONT, home.path() / FONT);
        fs::copy_file(BUILT / "Assets/Images/kelbrin.png", assets / "Images/kelbrin.png");
    }

    // Replaces the whole file if there is one. The path is relative to the home folder and begins
    // with "Assets/", as the loaders expect it.
    void write(const std::string& path, const std::string& content) {
        std::ofstream{home.path() / path, std::ios::binary} << content;
    }
};

TEST_F(DamagedAssets, AFontCutShortIsRefusedAtTheStartWithItsName) {
    const std::string whole = contentOf(BUILT / FONT);
    // One cut falls near the start of the file and one in the middle, so that different parts of
    // the font are missing.
    for (const std::size_t length : {std::size_t{3000}, whole.size() / 2}) {
        write(FONT, whole.substr(0, length));
        EXPECT_THAT([&] { Font(Assets{home.path()}, FONT); }, ThrowsMessage<FatalError>(HasSubstr(FONT))) << length;
    }
    // The same path loads once it is whole again, which shows that the cut alone was the reason
    // for the refusals.
    write(FONT, whole);
    EXPECT_NO_THROW(Font(Assets{home.path()}, FONT));
}

TEST_F(DamagedAssets, ATextThatCannotBeDrawnIsAnErrorAndOnlyAnEmptyOneDrawsNothing) {
    Font font{Assets{home.path()}, FONT};
    // An empty text gives nothing and does not throw, whereas a space, though it shows no ink,
    // still gives a picture. A caller can thus tell "nothing to draw" from a failure, which
    // throws.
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
        // The image is asked for as kelbrin.png at 320 x 480, and a @2x file beside it must
        // measure exactly 640 x 960. The first case misses that by a single pixel, and its
        // complaint must name the @2x file and not the one asked for.
        write(file, content);
        TestEngine rig{{.home = home.path()}};
        const auto load = [&] { rig.engine.display.root().addImage("Assets/Images/kelbrin.png", {320, 480}); };
        EXPECT_THAT(load, ThrowsMessage<FatalError>(AllOf(HasSubstr(file), HasSubstr(complaint)))) << file;
        // Nor is it decoded later.
        EXPECT_THAT([&] { pngFile::decode(rig.engine.assets, file); }, ThrowsMessage<FatalError>(HasSubstr(file)));
        // The @2x file has to go before the last case, or it would still be there when the
        // complaint should be about kelbrin.png.
        fs::remove(home.path() / file);
    }
}

std::string mp3OfFrames(std::uint32_t frames) {
    return withFrameCount(contentOf(BUILT / "Assets/Audio/Sounds/fleetBulletTurbo.mp3"), frames);
}

std::string mp3ThatClaims(Millis length) {
    // An MP3 frame holds 1152 samples, here at 44100 a second, and the fraction of a frame is
    // dropped. Nine seconds are 344.5 frames, so 344 are claimed, or about 8.99 s.
    return mp3OfFrames(static_cast<std::uint32_t>(length.count() / 1000 * 44100 / 1152));
}

TEST_F(DamagedAssets, ASoundWhoseHeaderIsOutOfAllProportionIsRefusedWithItsNameAndTheFigure) {
    // Counted in bytes: one second of 16 bit mono at 22050 Hz takes 22050 * 2 = 44100. Under the
    // other headers the same bytes last for another time.
    constexpr std::uint32_t SECOND = 44100;
    // WAV content is stored under this name too, so the loader has to go by the content and not by
    // the ending.
    constexpr char SOUND[] = "Assets/Audio/sound.mp3";
    // clang-format off
    const std::array<std::tuple<std::string, bool, const char*>, 13> cases = {{
        // content                            streamed  complaint
        {wavFile(2'000'000'000, 1, SECOND),   true,     "sample rate of 2000000000 Hz"},
        {wavFile(200'000, 2, SECOND),         false,    "sample rate of 200000 Hz"},
        {wavFile(100, 1, SECOND),             false,    "sample rate of 100 Hz"},
        {wavFile(22050, 0, SECOND),           false,    "its header and chunks do not make a WAV file"},
        {wavFile(22050, 6, SECOND),           true,     "6 channels"},
        {wavFile(22050, 1, SECOND, A_LAW, 8), false,    "encoding 0x010011"},
        {mp3ThatClaims(1h),                   false,    "claims to last 3600 s"},
        {mp3ThatClaims(1h),                   true,     "claims to last 3600 s"},
        {mp3ThatClaims(11s),                  false,    "claims to last 11 s"},
        // Fewer samples than the encoder's own delay, which leave no sound at all.
        {mp3OfFrames(1),                      false,    "it holds no sound."},
        {mp3OfFrames(1),                      true,     "it holds no sound."},
        {wavFile(22050, 1, SECOND, MPEG, 8),  true,     "a WAV file of MPEG audio"},
        // Within the limits, but it would keep a channel busy long after its sound had ended.
        {mp3ThatClaims(9s),                   false,    "claims to last 8.95 s but holds 0.11 s"},
    }};
    // clang-format on
    TestEngine rig{{.home = home.path()}};
    // One engine serves all cases under one name, so a load must read the file afresh and a
    // refusal must not stick to the name.
    for (const auto& [content, isStreamed, complaint] : cases) {
        write(SOUND, content);
        const auto load = [&] { isStreamed ? rig.engine.mixer.loadStream(SOUND) : rig.engine.mixer.loadSound(SOUND); };
        EXPECT_THAT(load, ThrowsMessage<FatalError>(AllOf(HasSubstr(SOUND), HasSubstr(complaint)))) << complaint;
    }

    // Headers like those of the game's own sounds, and music several times its longest.
    for (const std::string& content : {wavFile(22050, 1, SECOND), wavFile(96000, 2, SECOND),
                                       contentOf(BUILT / "Assets/Audio/Sounds/fleetBulletTurbo.mp3")}) {
        write(SOUND, content);
        EXPECT_NO_THROW(rig.engine.mixer.loadSound(SOUND));
    }
    // The file holds a fraction of a second but claims nine minutes. A stream is taken at its word
    // here, while a sound loaded whole was refused above for claiming more than it holds.
    write(SOUND, mp3ThatClaims(9min));
    EXPECT_NEAR(rig.engine.mixer.loadStream(SOUND)->duration() / 1min, 9, 0.01);
}

// The decoder closes the descriptor of a WAV file that it refuses. Were it closed again, the file that another thread
// opened in between under the same number would be shut under that thread.
TEST_F(DamagedAssets, ARefusedWaveFileIsToldInTheGamesWordsAndLeavesTheFilesOfOtherThreadsOpen) {
    constexpr char SOUND[] = "Assets/Audio/sound.wav";
    constexpr int REFUSALS = 2000;
    write(SOUND, wavWithoutData());
    const Assets assets{home.path()};
    std::atomic<bool> isRefusing = true;
    std::atomic<int> shutUnderTheOther = 0;
    std::thread other{[&] {
        while (isRefusing) {
            const int descriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            // Closing fails if somebody has already closed the number. The system hands out the
            // lowest free number, so this thread readily gets the one that a refusal has just
            // given back.
            shutUnderTheOther += ::close(descriptor) != 0;
        }
    }};
    const auto open = [&] { SoundFile{assets, SOUND, false}; };
    // Stops at the first descriptor lost. The check inside does not leave the test when it fails,
    // so the thread is joined in any case; destroying it unjoined would end the program.
    for (int refusal = 0; refusal < REFUSALS && shutUnderTheOther == 0; ++refusal) {
        EXPECT_THAT(open,
                    ThrowsMessage<FatalError>(testing::StrEq(
                        "The sound Assets/Audio/sound.wav is damaged: its header and chunks do not make a WAV file "
                        "that can be decoded.")));
    }
    isRefusing = false;
    other.join();
    EXPECT_EQ(shutUnderTheOther, 0);
}

TEST(SoundFiles, AToneRewoundAtItsEndPlaysTheSameSamplesAgain) {
    const Assets assets{BUILT};
    for (const bool isStreamed : {true, false}) {
        SoundFile sound{assets, "Assets/Audio/Sounds/fleetShield.mp3", isStreamed};
        std::vector<std::vector<short>> passes(2);
        for (std::vector<short>& samples : passes) {
            // An empty piece marks the end of the sound, so each pass reads until nothing is left
            // and then rewinds from there.
            for (std::vector<short> piece; !(piece = sound.read(50ms)).empty();) {
                samples.insert(samples.end(), piece.begin(), piece.end());
            }
            sound.rewind();
        }
        // Without this, two passes that read nothing would count as equal.
        EXPECT_GT(passes[0].size(), 1000u);
        EXPECT_EQ(passes[0], passes[1]);
    }
}

// Standard error goes into a file while it lives.
class CapturedStandardError {
public:
    // The real standard error is duplicated before the body redirects the number, so that it can
    // be put back. The file's own descriptor is then closed, as number 2 keeps the file open.
    explicit CapturedStandardError(const fs::path& file) : file_(file), standardError_(::dup(STDERR_FILENO)) {
        const int capture = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(capture, STDERR_FILENO);
        ::close(capture);
    }
    CapturedStandardError(const CapturedStandardError&) = delete;
    CapturedStandardError& operator=(const CapturedStandardError&) = delete;
    ~CapturedStandardError() { release(); }

    // Puts standard error back and returns what was caught. The saved descriptor becomes -1, so
    // that a second call, such as the destructor's, only reads the file again.
    std::string release() {
        if (standardError_ >= 0) {
            ::dup2(standardError_, STDERR_FILENO);
            ::close(std::exchange(standardError_, -1));
        }
        return contentOf(file_);
    }

private:
    fs::path file_;
    int standardError_;
};

TEST_F(DamagedAssets, DamageInsideASoundIsReadInSilenceWhileEveryLineOfAnotherThreadGetsThrough) {
    constexpr char MUSIC[] = "Assets/Audio/music.mp3";
    std::string content = contentOf(BUILT / "Assets/Audio/Sounds/fleetShield.mp3");
    // Overwrites 3000 bytes from a third of the way in. The start stays whole, so the sound still
    // opens and the decoder meets the damage only while it reads.
    for (std::size_t at = content.size() / 3; at < content.size() / 3 + 3000; ++at) {
        content[at] = static_cast<char>(at * 7);
    }
    write(MUSIC, content);
    const Assets assets{home.path()};

    CapturedStandardError captured{home.path() / "standardError.txt"};
    std::atomic<bool> isReading = true;
    int linesWritten = 0;
    std::thread other{[&] {
        // The count is a plain int because the test reads it only after the join.
        for (; isReading; ++linesWritten) {
            ::write(STDERR_FILENO, "line\n", 5);
        }
    }};
    std::size_t samplesRead = 0;
    for (int pass = 0; pass < 20; ++pass) {
        SoundFile music{assets, MUSIC, true};
        for (std::vector<short> piece; !(piece = music.read(50ms)).empty(); samplesRead += piece.size()) {
        }
        music.rewind();
    }
    isReading = false;
    other.join();

    // Released only after the join: a line written once standard error was back would be counted
    // but missing from the file.
    std::istringstream lines{captured.release()};
    int linesFound = 0;
    std::vector<std::string> otherLines;
    for (std::string line; std::getline(lines, line);) {
        line == "line" ? void(++linesFound) : otherLines.push_back(line);
    }
    // Silence must not come from turning standard error away during a read, since that would
    // swallow lines of this other thread as well.
    EXPECT_EQ(linesFound, linesWritten);
    EXPECT_THAT(otherLines, testing::IsEmpty());
    EXPECT_GT(samplesRead, 0u);
}

} // namespace
} // namespace kelbrin
