#include "Platform/Base/fatalError.h"
#include "Platform/Base/utf8.h"
#include "Platform/Desktop/desktopSystem.h"
#include "Platform/Files/json.h"
#include "Support/testEngine.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace kelbrin {
namespace {

namespace fs = std::filesystem;

TEST(Documents, AFailedWriteIsReportedAndLeavesTheOldFileWhole) {
    const TemporaryFolder folder;
    Documents documents{folder.path() / "made on demand"};
    EXPECT_EQ(documents.read("a").status, Documents::Status::Missing);
    ASSERT_TRUE(documents.write("a", "old"));

    fs::create_directory(documents.folder() / "a.tmp");
    EXPECT_FALSE(documents.write("a", "new"));
    documents.writeSoon("a", "newer");
    EXPECT_EQ(documents.read("a").content, "old");
    EXPECT_TRUE(documents.takeFailure());
    EXPECT_EQ(documents.read("a.tmp").status, Documents::Status::Unreadable);
}

TEST(Documents, TheLastWriteWinsHoweverItWasMade) {
    const TemporaryFolder folder;
    {
        Documents documents{folder.path()};
        for (int value = 0; value <= 200; ++value) {
            documents.writeSoon("a", std::to_string(value));
        }
        ASSERT_TRUE(documents.write("a", "direct"));
        documents.writeSoon("b", "at exit");
    }
    EXPECT_EQ(Documents{folder.path()}.read("a").content, "direct");
    EXPECT_EQ(Documents{folder.path()}.read("b").content, "at exit");
}

TEST(Assets, WhatIsMissingDamagedOrOutsideTheFolderIsAFatalErrorThatNamesIt) {
    const TemporaryFolder home;
    fs::create_directory(home.path() / "Assets");
    fs::create_directory_symlink(fs::path{VORTHANE_BUILD_DIR} / "Assets/Fonts", home.path() / "Assets/Fonts");
    std::ofstream{home.path() / "Assets/damaged"} << "neither a picture nor a sound nor JSON";
    std::ofstream{home.path() / "outside"} << "{}";
    TestEngine rig{{.home = home.path()}};

    for (const std::string path : {"Assets/missing", "Assets/damaged", "Assets/../outside"}) {
        const auto namesIt = testing::ThrowsMessage<FatalError>(testing::HasSubstr(path));
        EXPECT_THAT([&] { rig.engine.assets.readJson(path); }, namesIt);
        EXPECT_THAT([&] { rig.engine.display.root().addImage(path, {}); }, namesIt);
        EXPECT_THAT([&] { rig.engine.mixer.loadStream(path); }, namesIt);
    }
}

TEST(Assets, AFileTooLargeToBeReadWholeIsRefusedUnreadWithItsName) {
    const TemporaryFolder home;
    fs::create_directory(home.path() / "Assets");
    const Assets assets{home.path()};
    for (const std::uintmax_t size : {Assets::LARGEST_FILE_READ_WHOLE, Assets::LARGEST_FILE_READ_WHOLE + 1}) {
        std::ofstream{home.path() / "Assets/structure.json"} << "{}" << std::string(size - 2, ' ');
        if (size <= Assets::LARGEST_FILE_READ_WHOLE) {
            EXPECT_TRUE(assets.readJson("Assets/structure.json").empty());
        } else {
            EXPECT_THAT([&] { assets.read("Assets/structure.json"); },
                        testing::ThrowsMessage<FatalError>(testing::AllOf(testing::HasSubstr("Assets/structure.json"),
                                                                          testing::HasSubstr("4194305 bytes"))));
        }
    }
}

TEST(Json, AbsurdNestingIsRefusedButBracketsInTextsAreNot) {
    EXPECT_TRUE(decodeJson(std::string(100'000, '[') + std::string(100'000, ']')).is_discarded());
    EXPECT_TRUE(decodeJson("\"\\\"" + std::string(1000, '[') + "\"").is_string());
}

TEST(Utf8, KeepsCharactersWholeAndKnowsBrokenText) {
    EXPECT_EQ(utf8::prefix("a±b", 2), "a");
    EXPECT_EQ(utf8::prefix("a±b", 3), "a±");
    EXPECT_THAT(utf8::characters("±§A"), testing::ElementsAre("±", "§", "A"));
    EXPECT_TRUE(utf8::isValid("a±€😀"));
    for (const char* broken : {"\x80", "a\x80", "\xC2", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_FALSE(utf8::isValid(broken));
    }
}

TEST(DesktopSystem, TheProbeTellsAListeningPortFromAClosedOne) {
    const int server = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(server, reinterpret_cast<sockaddr*>(&address), length), 0);
    ::getsockname(server, reinterpret_cast<sockaddr*>(&address), &length);

    DesktopSystem system;
    EXPECT_FALSE(system.canConnect("127.0.0.1", ntohs(address.sin_port), 30s));
    ::listen(server, 1);
    EXPECT_TRUE(system.canConnect("127.0.0.1", ntohs(address.sin_port), 30s));
    ::close(server);
}

TEST(DesktopSystem, OnlyWebAddressesReachTheBrowser) {
    EXPECT_TRUE(isWebAddress("https://example.com/a?b=c"));
    for (const char* url : {"", "file:///etc/passwd", "--help", "javascript:x", "http://a b", "https://a\n"}) {
        EXPECT_FALSE(isWebAddress(url)) << url;
    }
}

} // namespace
} // namespace kelbrin
