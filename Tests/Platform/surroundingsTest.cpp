/*
 * Tries the code that meets the world outside the engine against the real system: files and locks,
 * users and environments, a local socket, and texts that may be damaged. What belongs to a whole
 * process, such as its user or its environment, is changed only in a forked child, which reports
 * back by its exit status. Where programs compete for a folder, a second Documents object in the
 * same process plays the other program.
 */
#include "Platform/Base/fatalError.h"
#include "Platform/Base/utf8.h"
#include "Platform/Desktop/desktopSystem.h"
#include "Platform/Desktop/preferenceFolder.h"
#include "Platform/Files/json.h"
#include "Support/fullDisk.h"
#include "Support/secondNames.h"
#include "Support/testEngine.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <set>
#include <thread>

namespace kelbrin {
namespace {

namespace fs = std::filesystem;

TEST(Documents, AFailedWriteSaysWhyAndLeavesTheOldFileWhole) {
    const TemporaryFolder folder;
    Documents documents{folder.path() / "made on demand"};
    EXPECT_EQ(documents.read("a").status, Documents::Status::Missing);
    documents.write("a", "old");
    // The second name may appear only after write has returned. Without the wait, the count of two
    // files at the end could come out as one.
    ASSERT_TRUE(awaitSecondName(documents, "a", "old"));
    {
        // The failure has to carry the file's whole path and the system's own text for the error,
        // here EFBIG.
        const FullDisk fullDisk;
        EXPECT_THAT([&] { documents.write("a", "new"); },
                    testing::ThrowsMessage<Documents::Failure>(
                        testing::StrEq((documents.folder() / "a").string() + ": File too large")));
    }
    EXPECT_EQ(documents.read("a").content, "old");
    EXPECT_EQ(documents.readFlushed("a").content, "old");
    // The file and its second name.
    EXPECT_EQ(std::distance(fs::directory_iterator{documents.folder()}, {}), 2) << "a temporary file is left";
}

TEST(Documents, NothingThatIsThereCanBlockOrMisleadAWrite) {
    const TemporaryFolder folder;
    Documents documents{folder.path()};
    std::ofstream{folder.path() / "elsewhere"} << "untouched";
    // A write has to replace the link itself; one that followed it would change the file
    // elsewhere.
    fs::create_symlink(folder.path() / "elsewhere", folder.path() / "linked");
    // Opening a pipe that nobody has open at the other end can block for ever, so neither a read
    // nor a write may simply open what it finds.
    ASSERT_EQ(::mkfifo((folder.path() / "special").c_str(), 0644), 0);
    // Where earlier versions wrote on their way to the file.
    ASSERT_EQ(::mkfifo((folder.path() / "special.tmp").c_str(), 0644), 0);
    EXPECT_EQ(documents.read("special").status, Documents::Status::NotAFile);

    for (const char* name : {"linked", "special"}) {
        documents.write(name, "written");
        EXPECT_EQ(fs::symlink_status(folder.path() / name).type(), fs::file_type::regular);
        EXPECT_EQ(documents.read(name).content, "written");
    }
    EXPECT_EQ(documents.read("elsewhere").content, "untouched");
}

TEST(Documents, AReadLeavesTheFilesAccessTimeAsItWasSoThatItNeverWaitsForTheDiskToWriteIt) {
    const TemporaryFolder folder;
    Documents documents{folder.path()};
    documents.write("a", "written");
    const fs::path path = folder.path() / "a";
    // Older than the file's last change, which is when the system sets it at the next read.
    const auto accessTimeAfter = [&](const std::function<void()>& read) {
        // Sets the access time to one second after the epoch and leaves the modification time
        // alone. A read that the system records moves it to the present, so a 1 that comes back
        // means that nothing was recorded.
        const timespec times[] = {{.tv_sec = 1, .tv_nsec = 0}, {.tv_sec = 0, .tv_nsec = UTIME_OMIT}};
        EXPECT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
        read();
        struct stat facts {};
        EXPECT_EQ(::stat(path.c_str(), &facts), 0);
        return facts.st_atim.tv_sec;
    };
    // An ordinary read goes first: if even that leaves the 1 in place, the check below would pass
    // without proving anything.
    if (accessTimeAfter([&] { std::ifstream{path}.get(); }) == 1) {
        GTEST_SKIP() << "the file system keeps no access times";
    }
    EXPECT_EQ(accessTimeAfter([&] { EXPECT_EQ(documents.read("a").content, "written"); }), 1);
}

// Linux lets only a file's owner or a privileged process open it without touching its access time;
// others get EPERM. The content has to come back even so.
TEST(Documents, AFileOfAnotherOwnerIsReadAllTheSame) {
    // A user that owns neither the file nor the right to leave its access time as it is.
    constexpr uid_t ANOTHER_USER = 54'321;
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only the superuser can read as another user";
    }
    const TemporaryFolder folder;
    Documents{folder.path()}.write("a", "written");
    using enum fs::perms;
    fs::permissions(folder.path(), group_read | group_exec | others_read | others_exec, fs::perm_options::add);
    fs::permissions(folder.path() / "a", group_read | others_read, fs::perm_options::add);
    // A superuser that gives up its user with setuid cannot take it back, so only a child does it.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        try {
            // Leaves without running destructors or the remaining tests. The child has a copy of
            // folder, whose destructor could otherwise act on the files that the parent still
            // uses.
            _exit(::setuid(ANOTHER_USER) == 0 && Documents{folder.path()}.read("a").content == "written" ? 0 : 1);
        } catch (const Documents::Failure&) {
            _exit(1);
        }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(Documents, OneProcessHasATurnAtATimeWhateverIsDoneToTheFolder) {
    const TemporaryFolder folder;
    Documents first{folder.path()};
    Documents second{folder.path(), 50ms};
    const auto isRefused = testing::ThrowsMessage<Documents::Failure>(
        testing::StrEq((folder.path() / "a").string() + ": another program has kept its folder for longer than 50 ms"));
    {
        const Documents::Turn turn{first, "a"};
        // A second turn of the same object does not wait for the first, even for another file.
        // Waiting could not succeed, as the first ends only with this block.
        const Documents::Turn nested{first, "b"};
        EXPECT_THAT([&] { const Documents::Turn refused(second, "a"); }, isRefused);
        // Nothing in the folder is needed to keep the turn.
        for (const auto& entry : fs::directory_iterator{folder.path()}) {
            fs::remove_all(entry.path());
        }
        // Folders now stand under the names of the lock files, so these can no longer be opened
        // for writing. The turn has to hold all the same.
        fs::create_directory(folder.path() / "turn.lock");
        fs::create_directory(folder.path() / "turn.queue");
        EXPECT_THAT([&] { const Documents::Turn refused(second, "a"); }, isRefused);
    }
    const Documents::Turn turn{second, "a"};
}

// A network file system keeps a lock on a folder to each machine, and one on a file for all of them.
TEST(Documents, ATurnHoldsAFileThatCopiesOnOtherMachinesWouldFindLocked) {
    const TemporaryFolder folder;
    Documents documents{folder.path()};
    const auto canLock = [&] {
        // A flock belongs to the open file and not to the process, so this one conflicts with the
        // turn's even here. Without O_CREAT a missing file counts as not free, so the last check
        // also proves that turn.lock stays behind after the turn.
        const int file = ::open((folder.path() / "turn.lock").c_str(), O_RDWR | O_CLOEXEC);
        const bool isFree = file >= 0 && ::flock(file, LOCK_EX | LOCK_NB) == 0;
        ::close(file);
        return isFree;
    };
    {
        const Documents::Turn turn{documents, "a"};
        EXPECT_FALSE(canLock());
    }
    EXPECT_TRUE(canLock());
}

TEST(Documents, AProcessThatWaitsGetsItsTurnBeforeOneThatHasJustHadItsOwn) {
    const TemporaryFolder folder;
    std::atomic<bool> hasHadItsTurn = false;
    std::thread busyCopy([&] {
        Documents documents{folder.path()};
        // Long turns, each taken again the moment it ends, until the other has had one. One that asked now and then
        // would seldom come in the moment between two of them.
        for (int turn = 0; turn < 100 && !hasHadItsTurn; ++turn) {
            const Documents::Turn busy{documents, "a"};
            std::this_thread::sleep_for(20ms);
        }
    });
    std::this_thread::sleep_for(10ms);
    Documents waiting{folder.path(), 500ms};
    EXPECT_NO_THROW(const Documents::Turn turn(waiting, "a"));
    // Has to come before join, or the thread could go on through all its turns. A failed
    // expectation above does not return, so the thread is still joined.
    hasHadItsTurn = true;
    busyCopy.join();
}

TEST(Documents, WhatKilledWritersOfItsOwnFilesLeftIsSweptOnceNoWriteCouldStillBeUnderWay) {
    const TemporaryFolder folder;
    const auto now = fs::file_time_type::clock::now();
    // Each name comes with its age. A claimed name with an ending after .tmp. goes if it is 11
    // minutes old or dated ahead, while one minute is too young. In the player's files "backup" is
    // as long as the real endings, so it is their unclaimed first part that saves them.
    for (const auto& [name, age] : {std::pair{"general.json.tmp.a1B2c3", 11min},
                                    {"scores.json.corrupt.2.tmp.Zz9Yy8", 11min},
                                    // Of a second name, by a link or a copy.
                                    {"general.json.flushed.tmp.q1W2e3", 11min},
                                    {"general.json.flushed", 11min},
                                    // After the clock has been set back.
                                    {"general.json.tmp.Future", -60min},
                                    {"general.json.tmp.recent", 1min},
                                    // The player's own.
                                    {"notes.tmp.backup", 11min},
                                    {"general.json.mine.tmp.backup", 11min},
                                    {"general.json", 11min}}) {
        std::ofstream{folder.path() / name} << "left";
        fs::last_write_time(folder.path() / name, now - age);
    }
    fs::create_directory(folder.path() / "general.json.tmp.abcdef");
    fs::last_write_time(folder.path() / "general.json.tmp.abcdef", now - 11min);

    Documents documents{folder.path()};
    // Tells the sweep which names are the program's own. The sweep has been done by the time the
    // turn below is held.
    documents.claim([](std::string_view name) { return name == "general.json" || name == "scores.json.corrupt.2"; });
    const Documents::Turn turn{documents, "a"};
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator{folder.path()}) {
        left.insert(entry.path().filename());
    }
    // A set is sorted, so the names stand in alphabetical order. The last two come from the turn
    // itself.
    EXPECT_THAT(left, testing::ElementsAre("general.json", "general.json.flushed", "general.json.mine.tmp.backup",
                                           "general.json.tmp.abcdef", "general.json.tmp.recent", "notes.tmp.backup",
                                           "turn.lock", "turn.queue"));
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

TEST(PreferenceFolder, WithoutAWholePathToAHomeThereIsNoFolderRatherThanOneWhereverTheGameStarts) {
    // A user that the system does not list, so has no home of its own to fall back on.
    constexpr uid_t UNLISTED_USER = 54'321;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Status 2 means that the case cannot be set up here and becomes a skip, 0 that the error
        // was the expected one, and 1 anything else.
        if (::getpwuid(UNLISTED_USER) || ::setuid(UNLISTED_USER) != 0) {
            _exit(2);
        }
        ::unsetenv("XDG_DATA_HOME");
        ::setenv("HOME", "", 1);
        try {
            preferenceFolder({.organisation = "Kelbrin", .title = "Vorthane"});
        } catch (const FatalError& error) {
            const bool isTheLine = error.what() == std::string("File creation failed. There is no folder to keep "
                                                               "progress in: neither XDG_DATA_HOME nor HOME names a "
                                                               "folder, and the user has none");
            _exit(isTheLine && !dataFolder(nullptr, "") && !dataFolder("", "home") ? 0 : 1);
        }
        _exit(1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 2) {
        GTEST_SKIP() << "the test cannot run as a user that the system does not list";
    }
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(PreferenceFolder, AFolderThatCannotBeMadeIsToldInOneLineOfTheGamesOwn) {
    const TemporaryFolder data;
    fs::create_directory(data.path() / "Kelbrin");
    // A link to itself cannot be resolved: following it gives ELOOP. The plain file used as the
    // data home gives ENOTDIR as soon as a folder is wanted below it.
    fs::create_symlink(data.path() / "Kelbrin/Vorthane", data.path() / "Kelbrin/Vorthane");
    std::ofstream{data.path() / "file"} << "";
    for (const auto& [dataHome, reason] :
         {std::pair{data.path(), "Kelbrin/Vorthane: Too many levels of symbolic links"},
          {data.path() / "file", "file/Kelbrin: Not a directory"}}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
            try {
                preferenceFolder({.organisation = "Kelbrin", .title = "Vorthane"});
            } catch (const FatalError& error) {
                const std::string line =
                    "File creation failed. There is no folder to keep progress in: " + data.path().string() + '/' +
                    reason;
                _exit(error.what() == line ? 0 : 1);
            } catch (...) {
            }
            // Reached after a normal return and after any other exception, so the child does not
            // go back into the test runner.
            _exit(1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << reason;
    }
}

TEST(Assets, WhatIsMissingDamagedOrOutsideTheFolderIsAFatalErrorThatNamesIt) {
    const TemporaryFolder home;
    fs::create_directory(home.path() / "Assets");
    fs::create_directory_symlink(fs::path{VORTHANE_BUILD_DIR} / "Assets/Fonts", home.path() / "Assets/Fonts");
    std::ofstream{home.path() / "Assets/damaged"} << "neither a picture nor a sound nor JSON";
    // This is valid JSON, so readJson can refuse it only for lying outside Assets.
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
        // Two braces and size - 2 spaces make a file of exactly size bytes that is still valid
        // JSON. The limit itself, 4194304, has to be accepted and one byte more refused.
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
    const std::string nested = std::string(100'000, '[') + std::string(100'000, ']');
    // Begins with an escaped quote. Taken for the end of the text, it would leave 1000 brackets to
    // be counted as nesting.
    const std::string bracketsInText = "\"\\\"" + std::string(1000, '[') + "\"";
    const auto faultOf = [](std::string_view text) {
        JsonFault fault{JsonFault::Kind::NotJson, 12345};
        return decodeJson(text, &fault).is_discarded() ? std::optional(fault.text()) : std::nullopt;
    };
    EXPECT_EQ(faultOf(nested), "it nests deeper than 64 levels");
    EXPECT_EQ(faultOf(bracketsInText), std::nullopt);
    // The decoder refuses a comment before any depth that it may hide.
    EXPECT_EQ(faultOf("[ // \"\n" + nested), "it is not JSON from byte 3 on");
    // The bound itself.
    for (const int depth : {LARGEST_JSON_DEPTH, LARGEST_JSON_DEPTH + 1}) {
        const std::string nesting = std::string(depth, '[') + std::string(depth, ']');
        EXPECT_EQ(faultOf(nesting).has_value(), depth > LARGEST_JSON_DEPTH) << depth;
    }
}

TEST(Json, AValueCountsOnlyWhereAMemberOrElementWouldEnd) {
    // A value counts only with its end in sight, since a bare 37 could be the start of a longer
    // number. A comma between digits could be damage within one number, so 3,7 is refused, while a
    // 3 before a comma, a space and a text is taken. A lone number too large for a double becomes
    // the largest finite one, but inside an array it spoils the whole value.
    const struct {
        std::string text;
        std::optional<std::string> value;
    } cases[] = {
        {"37,", "37"},
        {"37 \n}", "37"},
        {R"("ABC"])", std::nullopt},
        {R"({"a": [1, "]"]},)", R"({"a":[1,"]"]})"},
        {"37", std::nullopt},
        {"3x,", std::nullopt},
        {"3,7", std::nullopt},
        {R"(3, "next")", "3"},
        {"3},", std::nullopt},
        {"3,}", std::nullopt},
        {"3}7", std::nullopt},
        {"0,8", std::nullopt},
        // What follows a number whole, or a value of another kind, may be damage too.
        {"37,[", "37"},
        {"37,7 \"next\"", "37"},
        {"3,7,", std::nullopt},
        {"0,75}", std::nullopt},
        {"37}/", "37"},
        {R"("ZED"}x)", R"("ZED")"},
        {R"("ZED",7)", R"("ZED")"},
        {std::string("3} \0\0", 5), "3"},
        {"tru,", std::nullopt},
        {"[1,2,}", std::nullopt},
        {std::string("37\0,", 4), std::nullopt},
        {"1e999 ,", "1.7976931348623157e+308"},
        {"-1e999}", "-1.7976931348623157e+308"},
        {"[1e999],", std::nullopt},
        {std::string(100, '[') + std::string(100, ']') + ',', std::nullopt},
    };
    for (const auto& [text, value] : cases) {
        nlohmann::json decoded;
        // As a member of the top-level object ends.
        const auto end = decodeValueBefore(text, {.closing = '}', .closesTheText = true}, decoded);
        EXPECT_EQ(end ? std::optional(decoded.dump()) : std::nullopt, value) << text;
        if (end) {
            // The result is the offset of the delimiter, past any blanks: for 37, a space, a line
            // break and a brace it is 4.
            EXPECT_TRUE(text[*end] == ',' || text[*end] == '}') << text;
        }
    }
}

TEST(Json, ANullByteIsNoEndOfTheText) {
    JsonFault fault{};
    // The length is given because the string would otherwise stop at the null byte. Faults count
    // bytes from 1, so the null at index 2 is byte 3.
    EXPECT_TRUE(decodeJson(std::string("{}\0{}", 5), &fault).is_discarded());
    EXPECT_EQ(fault.text(), "it is not JSON from byte 3 on");
    EXPECT_TRUE(decodeJson(std::string("{\"a\":\0", 6), &fault).is_discarded());
    EXPECT_EQ(fault.text(), "it is not JSON from byte 6 on");
    EXPECT_TRUE(decodeJson(R"({"a":)", &fault).is_discarded());
    EXPECT_EQ(fault.text(), "it ends too soon, after byte 5");
}

TEST(Utf8, KeepsCharactersWholeAndKnowsBrokenText) {
    // The limit is in bytes and ± takes two of them: 2 would cut it in half, so only the a is
    // kept, while 3 holds both.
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
    // Port 0 lets the system pick a free one, which getsockname then writes back into address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(server, reinterpret_cast<sockaddr*>(&address), length), 0);
    ::getsockname(server, reinterpret_cast<sockaddr*>(&address), &length);

    DesktopSystem system;
    // The port is bound but does not listen yet, so it refuses connections, and no other program
    // can take it meanwhile.
    EXPECT_FALSE(system.canConnect("127.0.0.1", ntohs(address.sin_port), 30s));
    ::listen(server, 1);
    // No accept is needed, because the system completes the connection to a listening socket by
    // itself.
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
