#include "Persistence/storedFileFixture.h"
#include "Platform/Base/fatalError.h"

#include <fmt/format.h>

#include <gmock/gmock.h>

#include <pwd.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <deque>
#include <functional>

namespace kelbrin::vorthane {
namespace {

using namespace testing;

constexpr char FILE_NAME[] = "general.json";
constexpr char ASIDE_NAME[] = "general.json.corrupt";
// The game's own takes a few kilobytes.
constexpr std::size_t LARGEST_FILE_KEPT_WHOLE = StoredFile::LARGEST_FILE_KEPT_WHOLE;

struct GeneralDataStoreTest : StoredFileFixture {
    std::deque<GeneralDataStore> laterRuns;
    // The core has stored its settings by now.
    GeneralDataStore& store = (engine.documents.remove(FILE_NAME), nextRun());

    GeneralDataStore& nextRun() {
        return laterRuns.emplace_back(engine.documents, engine.console, core.gameStructure, core.dummyAnalytics);
    }

    // How often the file is opened while `operation` runs: each open is one read of it.
    template <typename Operation>
    int readsDuring(Operation operation) {
        const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        inotify_add_watch(watch, engine.documents.folder().c_str(), IN_OPEN);
        operation();
        int reads = 0;
        alignas(inotify_event) char events[64 << 10];
        for (ssize_t length; (length = read(watch, events, sizeof events)) > 0;) {
            for (const char* at = events; at < events + length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                reads += event->len > 0 && std::string_view{event->name} == FILE_NAME;
                at += sizeof(inotify_event) + event->len;
            }
        }
        close(watch);
        return reads;
    }

    std::string failureOn(const std::string& name, const std::string& reason) const {
        return "File creation failed. " + pathOf(name).string() + ": " + reason;
    }

    void expectEverythingMissing() { expectEverythingMissing(store); }

    void expectEverythingMissing(GeneralDataStore& store) const {
        EXPECT_EQ(store.getNumberOfTimesAppOpened(), 0);
        EXPECT_EQ(store.getGraphicsSetting(), std::nullopt);
        EXPECT_EQ(store.getMusicVolume(), std::nullopt);
        EXPECT_EQ(store.getSoundEffectsVolume(), std::nullopt);
        EXPECT_EQ(store.getLastEnteredInitials(), std::nullopt);
        EXPECT_FALSE(store.isStageUnlocked(stage));
        EXPECT_EQ(store.getNamesOfComponentsOfStageToContinue(), std::nullopt);
        EXPECT_EQ(store.getStarScoreForStage(stage), 0);
        EXPECT_THAT(store.getStarScoresForAllStages(), IsEmpty());
        EXPECT_EQ(store.getNumberOfCreditsAvailable(), 0);
    }
};

TEST_F(GeneralDataStoreTest, WithoutAFileEverythingIsMissingAndOnlyTheCreditsAreWritten) {
    expectEverythingMissing();
    EXPECT_EQ(textOf(FILE_NAME), R"({"creditsAvailable":0})");
    EXPECT_FALSE(exists(pathOf(ASIDE_NAME)));
}

TEST_F(GeneralDataStoreTest, KeepsEverythingUnderItsKeyForTheNextRun) {
    store.recordAppOpened();
    store.recordAppOpened();
    store.recordAppRatingAsked();
    store.setGraphicsSetting(2);
    store.setMusicVolume(0.25);
    store.setLastEnteredInitials("ZED");
    store.unlockStage(stage);
    store.setStageToContinue(stage);
    store.registerStarScore(stage, 2);
    store.addCredits(10);
    store.setSoundEffectsVolume(1);

    EXPECT_EQ(jsonOf(FILE_NAME), Json::parse(R"({
        "numberOfTimesAppOpened": 2, "numberOfTimesAppRatingAsked": 1, "graphicsSetting": 2, "musicVolume": 0.25,
        "soundEffectsVolume": 1, "lastInitials": "ZED", "unlockStatuses": {"EASY-LEVEL 01-STAGE 01": true},
        "stageToContinue": {"modeName": "EASY", "levelName": "LEVEL 01", "stageName": "STAGE 01"},
        "starScores": {"EASY-LEVEL 01-STAGE 01": 2}, "creditsAvailable": 10})"));

    Core nextRun(engine);
    EXPECT_EQ(nextRun.generalDataStore.getNamesOfComponentsOfStageToContinue(), stage);
    EXPECT_TRUE(nextRun.generalDataStore.isStageUnlocked(stage));
    EXPECT_EQ(nextRun.generalDataStore.getLastEnteredInitials(), "ZED");

    store.clearLastEnteredInitials();
    store.clearStarScores();
    EXPECT_FALSE(jsonOf(FILE_NAME).contains("lastInitials"));
    EXPECT_FALSE(jsonOf(FILE_NAME).contains("starScores"));
}

TEST_F(GeneralDataStoreTest, StarsOnlyRiseAndCreditsNeverRunBelowZero) {
    for (const auto& [registered, kept] : {std::pair{0, 0}, {1, 1}, {3, 3}, {2, 3}}) {
        store.registerStarScore(stage, registered);
        EXPECT_EQ(store.getStarScoreForStage(stage), kept);
    }

    EXPECT_EQ(store.addCredits(), 1);
    EXPECT_EQ(store.addCredits(2), 3);
    EXPECT_THAT(store.useCredits(), FieldsAre(2, 1));
    EXPECT_THAT(store.useCredits(3), FieldsAre(0, 2));
    EXPECT_THAT(store.useCredits(), FieldsAre(0, 0));
}

TEST_F(GeneralDataStoreTest, AnUnusableValueCountsAsMissingAndLeavesTheRestInForce) {
    const std::string unusable[] = {"null",
                                    "false",
                                    "-1",
                                    "3.5",
                                    "-1e30",
                                    "-1e999",
                                    "[3]",
                                    R"("3")",
                                    "\"A\xff\xfe\"",
                                    R"("\ud800AB")",
                                    R"("A\nB")",
                                    R"({"EASY-LEVEL 01-STAGE 01": 4})",
                                    R"({"modeName": "EASY", "levelName": "LEVEL 01", "stageName": "STAGE 99"})",
                                    "{\"\xff\": 0}",
                                    '"' + std::string(20'000, 'A') + '"',
                                    std::string(2'000, '[') + std::string(2'000, ']')};

    for (const std::string& value : unusable) {
        SCOPED_TRACE(value.substr(0, 40));
        std::string text = R"({"numberOfTimesAppRatingAsked": 5, "fromALaterVersion": {"a": ["]\""]})";
        for (const char* key :
             {"numberOfTimesAppOpened", "graphicsSetting", "musicVolume", "soundEffectsVolume", "lastInitials",
              "unlockStatuses", "stageToContinue", "starScores", "creditsAvailable"}) {
            text += ", \"" + std::string(key) + "\": " + value;
        }
        plant(FILE_NAME, text + '}');
        GeneralDataStore& store = nextRun();
        expectEverythingMissing(store);

        store.unlockStage(stage);
        store.registerStarScore(stage, 1);
        EXPECT_TRUE(store.isStageUnlocked(stage));
        EXPECT_EQ(store.getStarScoreForStage(stage), 1);
        EXPECT_EQ(store.getNumberOfTimesAppRatingAsked(), 5);
        EXPECT_EQ(jsonOf(FILE_NAME)["fromALaterVersion"], Json::parse(R"({"a": ["]\""]})"));
    }
}

TEST_F(GeneralDataStoreTest, DamageCostsOnlyTheValueThatItIsInAndTheFileIsPutAsideWithALineBeforeItIsReplaced) {
    const std::string seven = R"({"creditsAvailable": 7)";
    const std::string sevenAndZed = R"({"creditsAvailable": 7, "lastInitials": "ZED"})";
    // As the game writes it, with two stages of each map.
    const std::string head = R"({"numberOfTimesAppOpened":12,"creditsAvailable":37)";
    const std::string stars = R"("starScores":{"EASY-LEVEL 01-STAGE 01":2,"EASY-LEVEL 01-STAGE 02":3})";
    const std::string unlocks = R"("unlockStatuses":{"EASY-LEVEL 01-STAGE 01":true,"EASY-LEVEL 01-STAGE 02":true})";
    const std::string whole = head + ',' + stars + ',' + unlocks + '}';
    const auto replaced = [](std::string text, std::string_view what, std::string_view with) {
        return text.replace(text.find(what), what.size(), with);
    };
    const std::string deepList = std::string(200'000, '[') + std::string(200'000, ']');
    const struct {
        std::string text;
        std::string stays;
        std::string trouble;
    } cases[] = {
        {"", "{}", "it holds no JSON object"},
        {"not JSON", "{}", "it holds no JSON object"},
        {"[1]", "{}", "it holds no JSON object"},
        {seven + R"(, "starSc)", seven + '}', "it ends too soon, after byte 31"},
        {seven + R"(, "lastInitials": "ZED")", sevenAndZed, "it ends too soon, after byte 45"},
        {seven + R"(, "lastInitials": "ZED",})", sevenAndZed, "it is not JSON from byte 47 on"},
        {seven + ", // bought\n \"lastInitials\": \"ZED\"}", sevenAndZed, "it is not JSON from byte 25 on"},
        {seven + R"(, "lastInitials": "ZED"}x)", sevenAndZed, "it is not JSON from byte 47 on"},
        {seven + R"( "lastInitials": "ZED"})", sevenAndZed, "it is not JSON from byte 24 on"},
        {"{\"lastInitials\": \"\xff\", \"creditsAvailable\": 7}", seven + '}',
         "the value of \"lastInitials\" at byte 18 cannot be read"},
        {"\xEF\xBB\xBF" + seven + R"(, "lastInitials": "ZED",})", sevenAndZed, "it is not JSON from byte 50 on"},
        {seven + R"(, "lastInitials": "ZED"})" + std::string(1, '\0') + "x", sevenAndZed,
         "it is not JSON from byte 47 on"},
        // What stands whole inside a value before the cut.
        {seven + R"(, "lastInitials": {"ZED": 1, "A": [1, "ZED"], "B)",
         seven + R"(, "lastInitials": {"ZED": 1, "A": [1, "ZED"]}})", "it ends too soon, after byte 70"},
        // One bad byte between members, at the top or inside a map.
        {replaced(whole, "37,", "37;"), whole, "it is not JSON from byte 51 on"},
        {replaced(whole, "{", "{x"), whole, "it is not JSON from byte 2 on"},
        {replaced(whole, ":2,", ":2;"), whole, "it is not JSON from byte 92 on"},
        {replaced(whole, "3},", "3}."), whole, "it is not JSON from byte 120 on"},
        {replaced(whole, "3},", "3}}"), whole, "it is not JSON from byte 121 on"},
        {replaced(whole, "true,", std::string("true,\0", 6)), whole, "it is not JSON from byte 169 on"},
        {head + ",\"lastInitials\":\"ZED\",\"creditsAvailable\":12", R"({"numberOfTimesAppOpened":12,
         "creditsAvailable":37, "lastInitials":"ZED"})",
         "it holds the key \"creditsAvailable\" twice"},
        // A number, true, false or null that touches the end may have been cut short: 12 from 1234, say.
        {R"({"numberOfTimesAppOpened":12,"creditsAvailable":12)", R"({"numberOfTimesAppOpened":12})",
         "it ends too soon, after byte 50"},
        {R"({"numberOfTimesAppOpened":12,"graphicsSetting":true)", R"({"numberOfTimesAppOpened":12})",
         "it ends too soon, after byte 51"},
        // Damage before the top-level object, a lost quote or colon, and a bracket in place of a comma.
        {' ' + whole.substr(1), whole, "it is not JSON from byte 26 on"},
        {std::string(1, '\0') + whole, whole, "it is not JSON from byte 1 on"},
        {replaced(whole, "\"creditsAvailable\"", "\"creditsAvailable"),
         R"({"numberOfTimesAppOpened":12,)" + stars + ',' + unlocks + '}', "it is not JSON from byte 52 on"},
        {replaced(whole, "\"starScores\":", "\"starScores\" "), whole, "it is not JSON from byte 65 on"},
        {replaced(whole, "37,", "37{"), whole, "it is not JSON from byte 51 on"},
        // A value that runs into damage may not be what was written: 3 of 3x, where x took the place of a 7.
        {replaced(whole, "37,", "3x,"), R"({"numberOfTimesAppOpened":12,)" + stars + ',' + unlocks + '}',
         "it is not JSON from byte 49 on"},
        {replaced(whole, "37,", "375"), R"({"numberOfTimesAppOpened":12,)" + stars + ',' + unlocks + '}',
         "it is not JSON from byte 52 on"},
        // A key given twice keeps the entries of both copies of a map, and of a count the first copy's.
        {head + ',' + unlocks + ',' + R"("unlockStatuses":{"NORMAL-LEVEL 01-STAGE 01":true},"creditsAvailable":1})",
         head + R"(,"unlockStatuses":{"EASY-LEVEL 01-STAGE 01":true,"EASY-LEVEL 01-STAGE 02":true,
         "NORMAL-LEVEL 01-STAGE 01":true}})",
         "it holds the key \"unlockStatuses\" twice"},
        // A comment cannot hide nesting from the bound.
        {head + R"(,"x": [ // ")" + '\n' + deepList + "]," + stars + '}', head + ',' + stars + '}',
         "it is not JSON from byte 59 on"},
        {head + ",\"x\":" + deepList + ',' + stars + '}', head + ',' + stars + '}',
         "it nests deeper than 64 levels from byte 119 on"},
    };
    for (const auto& [text, stays, trouble] : cases) {
        SCOPED_TRACE(text.substr(0, 120));
        remove_all(pathOf(ASIDE_NAME));
        plant(FILE_NAME, text);
        GeneralDataStore& store = nextRun();
        store.recordAppOpened();

        Json expected = Json::parse(stays);
        expected["numberOfTimesAppOpened"] = expected.value("numberOfTimesAppOpened", 0) + 1;
        EXPECT_EQ(jsonOf(FILE_NAME), expected);
        EXPECT_TRUE(textOf(ASIDE_NAME) == text);
        ASSERT_FALSE(printedLines().empty());
        EXPECT_EQ(printedLines().back(), putAsideLine(FILE_NAME, ASIDE_NAME, "is damaged: " + trouble,
                                                      "What could be read of it stays in force"));
    }
}

TEST_F(GeneralDataStoreTest, AValueCutShortKeepsWhatStandsWholeBeforeTheCut) {
    const StageKey later{"EASY", "LEVEL 01", "STAGE 02"};
    plant(FILE_NAME, R"({"unlockStatuses": {"EASY-LEVEL 01-STAGE 01": true, "EASY-LEVEL 01-STAGE 02": tr)");
    EXPECT_TRUE(store.isStageUnlocked(stage));
    EXPECT_FALSE(store.isStageUnlocked(later));
    store.unlockStage(later);
    EXPECT_TRUE(nextRun().isStageUnlocked(stage));
}

TEST_F(GeneralDataStoreTest, ACountPastTheLargestReadsAsTheLargestIsToldAndIsNeverAFirstOpening) {
    constexpr int LARGEST_COUNT = 99'999'999;
    const GeneralDataStore::FirstOpeningGrants grants{.credits = 10, .stageToContinue = stage};
    for (const char* count : {"1e10", "18446744073709551616", "100000000", "1e999"}) {
        SCOPED_TRACE(count);
        remove_all(pathOf(ASIDE_NAME));
        const std::string text = fmt::format(
            R"({{"numberOfTimesAppOpened": {0}, "numberOfTimesAppRatingAsked": {0}, "creditsAvailable": {0}}})", count);
        plant(FILE_NAME, text);
        GeneralDataStore& store = nextRun();
        EXPECT_EQ(store.getNumberOfTimesAppOpened(), LARGEST_COUNT);
        EXPECT_EQ(store.recordAppOpened(grants), LARGEST_COUNT);
        EXPECT_EQ(store.getNumberOfCreditsAvailable(), LARGEST_COUNT);
        EXPECT_EQ(store.getNumberOfTimesAppRatingAsked(), LARGEST_COUNT);
        EXPECT_EQ(store.getNamesOfComponentsOfStageToContinue(), std::nullopt);
        EXPECT_EQ(textOf(ASIDE_NAME), text);
        EXPECT_EQ(printedLines().back(),
                  putAsideLine(FILE_NAME, ASIDE_NAME,
                               fmt::format("holds a count past the largest that the game keeps under "
                                           "\"numberOfTimesAppOpened\", which it reads as {}",
                                           LARGEST_COUNT),
                               "What the game keeps stays in force"));
    }

    // A count that is lost, with the progress that came after the first opening left.
    plant(FILE_NAME, R"({"numberOfTimesAppOpened": "12", "creditsAvailable": 37})");
    GeneralDataStore& store = nextRun();
    EXPECT_EQ(store.recordAppOpened(grants), 1);
    EXPECT_EQ(store.getNumberOfCreditsAvailable(), 37);
    EXPECT_EQ(store.getNamesOfComponentsOfStageToContinue(), std::nullopt);
}

TEST_F(GeneralDataStoreTest, AFileThatCannotBeReadIsLeftAsItIsAndEndsTheGameWithOneLine) {
    const std::string text = R"({"creditsAvailable": 7})";
    for (const char* name : {FILE_NAME, "scores.json"}) {
        plant(name, text);
        chmod(pathOf(name).c_str(), 0);
    }
    chmod(engine.documents.folder().c_str(), 0755);
    const auto lineFor = [&](const char* kept, const char* name) {
        return fmt::format("The {} kept in {} cannot be read: Permission denied", kept, pathOf(name).string());
    };
    // Every operation ends with its line. Gives how many did.
    const auto endsWithItsLine = [&] {
        Documents documents{engine.documents.folder()};
        GeneralDataStore store{documents, engine.console, core.gameStructure, core.dummyAnalytics};
        HighScoreSystem table{documents, engine.services.system, engine.console, core.gameStructure,
                              core.dummyAnalytics};
        int lines = 0;
        const std::pair<std::string, std::function<void()>> operations[] = {
            {lineFor("progress", FILE_NAME), [&] { store.isStageUnlocked(stage); }},
            {lineFor("progress", FILE_NAME), [&] { store.addCredits(); }},
            {lineFor("progress", FILE_NAME), [&] { store.recordAppOpened(); }},
            {lineFor("high scores", "scores.json"), [&] { table.prepare(); }}};
        for (const auto& [line, operation] : operations) {
            try {
                operation();
            } catch (const FatalError& error) {
                lines += error.what() == line;
            }
        }
        return lines;
    };

    if (geteuid() != 0) {
        EXPECT_EQ(endsWithItsLine(), 4);
    } else {
        // Root reads any file, so the stores run as a user that the system does not list.
        constexpr uid_t UNLISTED_USER = 54'321;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            _exit(getpwuid(UNLISTED_USER) || setuid(UNLISTED_USER) != 0 ? 2 : endsWithItsLine() == 4 ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 2) {
            GTEST_SKIP() << "the test cannot run as a user that the system does not list";
        }
        EXPECT_EQ(WEXITSTATUS(status), 0) << "not every operation ended with its line";
    }
    for (const char* name : {FILE_NAME, "scores.json"}) {
        chmod(pathOf(name).c_str(), 0600);
        EXPECT_EQ(textOf(name), text);
        EXPECT_FALSE(exists(pathOf(name + std::string(".corrupt"))));
    }
}

TEST_F(GeneralDataStoreTest, AMapGrownHugeInALargeFileKeepsTheEntriesOfTheGamesStages) {
    const StageKey later{"EASY", "LEVEL 01", "STAGE 02"};
    std::string unlocks = '"' + stage.text() + "\":true";
    for (int entry = 0; entry < 70'000; ++entry) {
        unlocks += fmt::format(R"(,"ANOTHER GAME-{:05}":true)", entry);
    }
    unlocks += ",\"" + later.text() + "\":true";
    const std::string note(100'000, 'x');
    const std::string text = R"({"creditsAvailable":7,"lastInitials":")" + note + R"(","unlockStatuses":{)" + unlocks +
                             R"(},"stageToContinue":{"modeName":"EASY","levelName":"LEVEL 01","stageName":"STAGE 02",)"
                             R"("note":")" +
                             note + R"("}})";
    ASSERT_GT(text.size(), LARGEST_FILE_KEPT_WHOLE);
    plant(FILE_NAME, text);

    EXPECT_TRUE(store.isStageUnlocked(stage));
    EXPECT_TRUE(store.isStageUnlocked(later));
    EXPECT_EQ(store.getNamesOfComponentsOfStageToContinue(), later);
    store.addCredits();
    EXPECT_EQ(jsonOf(FILE_NAME), Json::parse(R"({"creditsAvailable": 8, "unlockStatuses": {"EASY-LEVEL 01-STAGE 01":
        true, "EASY-LEVEL 01-STAGE 02": true}, "stageToContinue": {"modeName": "EASY", "levelName": "LEVEL 01",
        "stageName": "STAGE 02"}})"));
}

TEST_F(GeneralDataStoreTest, AFileGrownFarBeyondTheGamesOwnKeepsItsProgressAndTheGameNeverMakesOne) {
    // Valid JSON, filled to the size given by another program's key, and in the order in which the game writes it.
    const auto filledTo = [](std::size_t fileSize) {
        const std::string head = R"({"creditsAvailable":7,"other":")";
        const std::string tail = R"(","unlockStatuses":{"EASY-LEVEL 01-STAGE 01":true}})";
        return head + std::string(fileSize - head.size() - tail.size(), 'A') + tail;
    };
    const auto grownLine = [&](const std::string& asideName, const std::string& holds, std::size_t size) {
        return putAsideLine(FILE_NAME, asideName,
                            holds + ' ' + std::to_string(size) + " bytes, far more than the game keeps in it",
                            "The game's own part of it stays in force");
    };
    const Json ownPart = Json::parse(R"({"creditsAvailable": 9, "unlockStatuses": {"EASY-LEVEL 01-STAGE 01": true}})");

    plant(FILE_NAME, filledTo(LARGEST_FILE_KEPT_WHOLE));
    EXPECT_EQ(store.addCredits(2), 9);
    // Not printed if it fails: a megabyte would drown the report.
    const std::string withNineCredits = filledTo(LARGEST_FILE_KEPT_WHOLE).replace(20, 1, "9");
    EXPECT_TRUE(textOf(FILE_NAME) == withNineCredits);
    // One more digit would take it past the largest file.
    EXPECT_EQ(store.addCredits(1), 10);
    EXPECT_EQ(jsonOf(FILE_NAME), Json::parse(R"({"creditsAvailable": 10,
                                                 "unlockStatuses": {"EASY-LEVEL 01-STAGE 01": true}})"));
    EXPECT_TRUE(textOf(ASIDE_NAME) == withNineCredits);
    EXPECT_EQ(printedLines().back(), grownLine(ASIDE_NAME, "would grow to", LARGEST_FILE_KEPT_WHOLE + 1));

    for (const std::size_t size : {LARGEST_FILE_KEPT_WHOLE + 1, std::size_t{8} << 20}) {
        plant(FILE_NAME, filledTo(size));
        EXPECT_TRUE(store.isStageUnlocked(stage));
        EXPECT_EQ(store.addCredits(2), 9);
        EXPECT_EQ(jsonOf(FILE_NAME), ownPart);
        const std::string asideName = ASIDE_NAME + std::string(size == LARGEST_FILE_KEPT_WHOLE + 1 ? ".1" : ".2");
        EXPECT_EQ(file_size(pathOf(asideName)), size);
        EXPECT_EQ(printedLines().back(), grownLine(asideName, "holds", size));
    }

    // Beyond what is ever read, the file is put aside unread.
    plant(FILE_NAME, filledTo(LARGEST_FILE_KEPT_WHOLE));
    resize_file(pathOf(FILE_NAME), Documents::LARGEST_FILE_READ + 1);
    EXPECT_FALSE(store.isStageUnlocked(stage));
    EXPECT_EQ(store.addCredits(), 1);
    EXPECT_EQ(file_size(pathOf(ASIDE_NAME + std::string(".3"))), Documents::LARGEST_FILE_READ + 1);
    EXPECT_EQ(printedLines().back(), putAsideLine(FILE_NAME, ASIDE_NAME + std::string(".3"), "is larger than 64 MiB",
                                                  "Nothing of it was read"));
}

TEST_F(GeneralDataStoreTest, DamageGoesAsideUnderTheFirstFreeNameWhateverIsInTheWay) {
    plant(ASIDE_NAME, "earlier damage");
    create_directories(pathOf(ASIDE_NAME + std::string(".1")) / "not empty");
    create_directory(pathOf(FILE_NAME));
    plant(FILE_NAME + std::string("/in a folder"), "");

    EXPECT_EQ(store.addCredits(), 1);
    EXPECT_TRUE(is_directory(pathOf(ASIDE_NAME + std::string(".2"))));
    plant(FILE_NAME, "not JSON");
    EXPECT_EQ(nextRun().addCredits(), 1);

    EXPECT_EQ(textOf(ASIDE_NAME), "earlier damage");
    EXPECT_EQ(textOf(ASIDE_NAME + std::string(".3")), "not JSON");
    EXPECT_EQ(jsonOf(FILE_NAME), (Json{{"creditsAvailable", 1}}));
}

TEST_F(GeneralDataStoreTest, WhenEveryNameForDamageIsTakenTheOldestDamageGivesWay) {
    const auto asideName = [](int number) { return ASIDE_NAME + (number == 0 ? "" : '.' + std::to_string(number)); };
    const auto now = std::filesystem::file_time_type::clock::now();
    for (int number = 0; number <= 1000; ++number) {
        plant(asideName(number), "damage " + std::to_string(number));
        last_write_time(pathOf(asideName(number)), now - std::chrono::hours(number == 500 ? 2 : 1));
    }
    // Older still, but nothing can be renamed over a folder.
    remove(pathOf(asideName(700)));
    create_directory(pathOf(asideName(700)));
    last_write_time(pathOf(asideName(700)), now - std::chrono::hours(3));
    plant(FILE_NAME, "the newest damage");

    EXPECT_EQ(store.addCredits(), 1);
    EXPECT_EQ(textOf(asideName(500)), "the newest damage");
    EXPECT_EQ(textOf(asideName(499)), "damage 499");
    EXPECT_EQ(jsonOf(FILE_NAME), (Json{{"creditsAvailable", 1}}));
}

TEST_F(GeneralDataStoreTest, AFolderThatCannotBeMadeOrLookedIntoEndsInOneLineThatSaysWhy) {
    // Every name in the first is too long for the system, so each look finds something that might be in the way.
    const std::string tooLong = "/" + std::string(300, 'x');
    plant("plain file", "");
    for (const auto& [folder, failure] : {std::pair{std::filesystem::path{tooLong}, tooLong + ": File name too long"},
                                          {pathOf("plain file") / "progress", ": Not a directory"}}) {
        Documents unreachable{folder};
        GeneralDataStore store{unreachable, engine.console, core.gameStructure, core.dummyAnalytics};
        EXPECT_THAT([&] { store.addCredits(); },
                    ThrowsMessage<FatalError>(AllOf(StartsWith("File creation failed. /"), EndsWith(failure))));
    }
}

TEST_F(GeneralDataStoreTest, WhatAnotherWriterPutsInTheFileIsReadByTheNextQuestionAndKeptByTheNextChange) {
    plant(FILE_NAME, R"({"creditsAvailable": 7})");
    EXPECT_EQ(store.getNumberOfCreditsAvailable(), 7);
    plant(FILE_NAME, R"({"creditsAvailable": 9, "lastInitials": "ZED", "fromALaterVersion": 1})");
    EXPECT_EQ(store.getLastEnteredInitials(), "ZED");
    store.setGraphicsSetting(2);
    store.addCredits();

    EXPECT_EQ(jsonOf(FILE_NAME), Json::parse(R"({"creditsAvailable": 10, "lastInitials": "ZED",
                                                 "fromALaterVersion": 1, "graphicsSetting": 2})"));
}

TEST_F(GeneralDataStoreTest, CopiesOfTheGameThatShareTheFolderKeepEachOthersCountsAndKeys) {
    constexpr int COPIES = 6;
    constexpr int CHANGES = 40;
    std::vector<pid_t> copies;
    for (int copy = 0; copy < COPIES; ++copy) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                Documents documents{engine.documents.folder()};
                GeneralDataStore store{documents, engine.console, core.gameStructure, core.dummyAnalytics};
                for (int change = 0; change < CHANGES; ++change) {
                    store.addCredits(1);
                    store.recordAppOpened();
                    store.unlockStage({"EASY", "LEVEL 01", "COPY " + std::to_string(copy)});
                    store.registerStarScore({"EASY", "LEVEL 01", "COPY " + std::to_string(copy)}, change % 4);
                }
                store.useCredits(2);
            } catch (...) {
                _exit(1);
            }
            _exit(0);
        }
        copies.push_back(child);
    }
    for (const pid_t copy : copies) {
        int status = 0;
        waitpid(copy, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    EXPECT_EQ(store.getNumberOfCreditsAvailable(), COPIES * (CHANGES - 2));
    EXPECT_EQ(store.getNumberOfTimesAppOpened(), COPIES * CHANGES);
    for (int copy = 0; copy < COPIES; ++copy) {
        const StageKey stage{"EASY", "LEVEL 01", "COPY " + std::to_string(copy)};
        EXPECT_TRUE(store.isStageUnlocked(stage));
        EXPECT_EQ(store.getStarScoreForStage(stage), 3);
    }
}

TEST_F(GeneralDataStoreTest, AnotherCopyThatKeepsTheFolderTooLongEndsTheGameWithOneLine) {
    const AnotherCopysTurn otherCopy{engine.documents.folder()};
    GeneralDataStore impatient{impatientDocuments, engine.console, core.gameStructure, core.dummyAnalytics};
    const std::string patience = "another program has kept its folder for longer than 50 ms";
    EXPECT_THAT([&] { impatient.addCredits(); }, ThrowsMessage<FatalError>(StrEq(failureOn(FILE_NAME, patience))));
    // A question that seldom writes.
    EXPECT_THAT([&] { impatient.getNumberOfCreditsAvailable(); },
                ThrowsMessage<FatalError>(
                    StrEq("The progress kept in " + pathOf(FILE_NAME).string() + " cannot be read: " + patience)));
}

TEST_F(GeneralDataStoreTest, AChangeReadsTheFileOnceAndAQuestionOnce) {
    plant(FILE_NAME, R"({"creditsAvailable": 3})");
    const GeneralDataStore::FirstOpeningGrants grants{.credits = 10, .stageToContinue = stage};
    EXPECT_EQ(readsDuring([&] { store.recordAppOpened(grants); }), 1);
    EXPECT_EQ(readsDuring([&] { store.useCredits(2); }), 1);
    EXPECT_EQ(readsDuring([&] { store.registerStarScore(stage, 2); }), 1);
    EXPECT_EQ(readsDuring([&] { store.getNumberOfCreditsAvailable(); }), 1);
    EXPECT_EQ(readsDuring([&] { store.getNamesOfComponentsOfStageToContinue(); }), 1);
    EXPECT_EQ(store.getNumberOfCreditsAvailable(), 1);
}

TEST_F(GeneralDataStoreTest, TheFirstOpeningGrantsOnceAndKeepsAStageToContinue) {
    const StageKey later{"NORMAL", "LEVEL 02", "STAGE 03"};
    const GeneralDataStore::FirstOpeningGrants grants{.credits = 10, .stageToContinue = stage};
    const struct {
        const char* stored;
        int credits;
        StageKey toContinue;
    } cases[] = {
        {"{}", 10, stage},
        // The count was lost, but not what came after the first opening.
        {R"({"numberOfTimesAppOpened": "damaged", "creditsAvailable": 3, "stageToContinue":
             {"modeName": "NORMAL", "levelName": "LEVEL 02", "stageName": "STAGE 03"}})",
         3, later},
        {R"({"numberOfTimesAppOpened": 1, "creditsAvailable": 3})", 3, {}},
    };
    for (const auto& [stored, credits, toContinue] : cases) {
        SCOPED_TRACE(stored);
        plant(FILE_NAME, stored);
        GeneralDataStore& store = nextRun();
        const int openedBefore = store.getNumberOfTimesAppOpened();
        store.recordAppOpened(grants);
        nextRun().recordAppOpened(grants);

        GeneralDataStore& after = nextRun();
        EXPECT_EQ(after.getNumberOfCreditsAvailable(), credits);
        EXPECT_EQ(after.getNumberOfTimesAppOpened(), openedBefore + 2);
        EXPECT_EQ(after.getNamesOfComponentsOfStageToContinue().value_or(StageKey{}), toContinue);
    }
}

TEST_F(GeneralDataStoreTest, AFailedWriteIsFatalSaysWhyAndLeavesTheOldFileWhole) {
    const auto failsToWrite = ThrowsMessage<FatalError>(StrEq(failureOn(FILE_NAME, "File too large")));
    store.addCredits(3);
    {
        const FullDisk fullDisk;
        EXPECT_THAT([&] { store.addCredits(); }, failsToWrite);
        EXPECT_THAT([&] { store.setMusicVolume(0.1); }, failsToWrite);
    }
    EXPECT_EQ(textOf(FILE_NAME), R"({"creditsAvailable":3})");
    for (const auto& entry : std::filesystem::directory_iterator{engine.documents.folder()}) {
        EXPECT_THAT(entry.path().filename().string(), Not(HasSubstr(".tmp"))) << "is left behind";
    }
}

TEST_F(GeneralDataStoreTest, NothingFoundInTheFolderCanBlockAWrite) {
    // Where earlier versions wrote on their way to the file.
    ASSERT_EQ(mkfifo(pathOf(FILE_NAME + std::string(".tmp")).c_str(), 0644), 0);
    store.addCredits(3);
    EXPECT_EQ(store.getNumberOfCreditsAvailable(), 3);

    remove(pathOf(FILE_NAME));
    ASSERT_EQ(mkfifo(pathOf(FILE_NAME).c_str(), 0644), 0);
    EXPECT_EQ(store.addCredits(), 1);
    EXPECT_EQ(status(pathOf(ASIDE_NAME)).type(), std::filesystem::file_type::fifo);

    // Links that lead round in a circle.
    remove(pathOf(FILE_NAME));
    create_symlink(pathOf(FILE_NAME), pathOf(FILE_NAME));
    EXPECT_EQ(store.addCredits(), 1);
    EXPECT_TRUE(is_symlink(pathOf(ASIDE_NAME + std::string(".1"))));
}

} // namespace
} // namespace kelbrin::vorthane
