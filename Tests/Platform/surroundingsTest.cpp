#include "Platform/Base/fatalError.h"
#include "Platform/Base/utf8.h"
#include "Platform/Desktop/desktopSystem.h"
#include "Platform/Desktop/preferenceFolder.h"
#include "Platform/Files/json.h"
#include "Support/fullDisk.h"
#include "Support/testEngine.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <fstream>

namespace kelbrin {
namespace {

namespace fs = std::filesystem;

TEST(Documents, AFailedWriteSaysWhyAndLeavesTheOldFileWhole) {
    const TemporaryFolder folder;
    Documents documents{folder.path() / "made on demand"};
    EXPECT_EQ(documents.read("a").status, Documents::Status::Missing);
    ASSERT_FALSE(documents.write("a", "old"));
    {
        const FullDisk fullDisk;
        const auto failure = documents.write("a", "new");
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->text(), (documents.folder() / "a").string() + ": File too large");
    }
    EXPECT_EQ(documents.read("a").content, "old");
    EXPECT_EQ(std::distance(fs::directory_iterator{documents.folder()}, {}), 1) << "a temporary file is left";
}

TEST(Documents, NothingThatIsThereCanBlockOrMisleadAWrite) {
    const TemporaryFolder folder;
    Documents documents{folder.path()};
    std::ofstream{folder.path() / "elsewhere"} << "untouched";
    fs::create_symlink(folder.path() / "elsewhere", folder.path() / "linked");
    ASSERT_EQ(::mkfifo((folder.path() / "special").c_str(), 0644), 0);
    // Where earlier versions wrote on their way to the file.
    ASSERT_EQ(::mkfifo((folder.path() / "special.tmp").c_str(), 0644), 0);
    EXPECT_EQ(documents.read("special").status, Documents::Status::Unreadable);

    for (const char* name : {"linked", "special"}) {
        ASSERT_FALSE(documents.write(name, "written"));
        EXPECT_EQ(fs::symlink_status(folder.path() / name).type(), fs::file_type::regular);
        EXPECT_EQ(documents.read(name).content, "written");
    }
    EXPECT_EQ(documents.read("elsewhere").content, "untouched");
}

TEST(Documents, ALockIsHeldByOneHolderAtATime) {
    const TemporaryFolder folder;
    Documents first{folder.path()};
    Documents second{folder.path()};
    Documents::Failure failure;
    auto held = first.lock("a", 0ms, failure);
    ASSERT_TRUE(held);

    EXPECT_FALSE(second.lock("a", 50ms, failure));
    EXPECT_EQ(failure.text(), (folder.path() / "a.lock").string() + ": held by another program for longer than 1 s");
    EXPECT_TRUE(second.lock("b", 0ms, failure));
    held.reset();
    EXPECT_TRUE(second.lock("a", 0ms, failure));
}

TEST(PreferenceFolder, AnEmptyOrRelativeDataHomeCountsAsUnset) {
    const struct {
        const char* dataHome;
        const char* home;
        fs::path folder;
    } cases[] = {{"/data", "/home/player", "/data"},
                 {"", "/home/player", "/home/player/.local/share"},
                 {nullptr, "/home/player", "/home/player/.local/share"},
                 {"data", "/home/player", "/home/player/.local/share"}};
    for (const auto& [dataHome, home, folder] : cases) {
        EXPECT_EQ(dataFolder(dataHome, home), folder) << (dataHome ? dataHome : "unset");
    }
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
