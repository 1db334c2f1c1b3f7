/*
 * Drives the store of the player's progress through restarts, damaged files, other writers and
 * failing writes, and holds it to what may be lost. A case usually plants a text as general.json,
 * opens a fresh store with nextRun(), asks or changes something, and then compares the file, the
 * copy put aside and the printed lines. Most stores share one documents folder, through which one
 * run passes its progress to the next. A flushed copy of the file can come into force in place of
 * a damaged one, so cases about the planted text alone call removeSecondName after planting it.
 */
#include "Persistence/storedFileFixture.h"
#include "Platform/Base/fatalError.h"
#include "Platform/Files/json.h"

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
    // A deque, because nextRun() hands out references, and emplace_back leaves those to earlier
    // stores valid. It must be declared before `store`, whose initializer already adds the first
    // entry.
    std::deque<GeneralDataStore> laterRuns;
    // The core has stored its settings by now.
    GeneralDataStore& store = (engine.documents.remove(FILE_NAME), nextRun());

    // Stands for a restart of the game: a new store over the same folder, which knows of earlier
    // runs what the folder holds. Earlier stores live on until the test ends, so two runs can take
    // turns on one file.
    GeneralDataStore& nextRun() {
        return laterRuns.emplace_back(engine.documents, engine.console, core.gameStructure, core.dummyAnalytics);
    }

    // How often the file is opened while `operation` runs: each open is one read of it.
    template <typename Operation>
    int readsDuring(Operation operation) {
        // The watch must be there before the operation starts, as inotify reports only what
        // happens afterwards. The events wait in the kernel's queue, and IN_NONBLOCK lets the loop
        // below end with a failed read once the queue is empty, instead of waiting for more.
        const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        inotify_add_watch(watch, engine.documents.folder().c_str(), IN_OPEN);
        operation();
        int reads = 0;
        alignas(inotify_event) char events[64 << 10];
        for (ssize_t length; (length = read(watch, events, sizeof events)) > 0;) {
            // One read can give many events of different lengths: each is the fixed header and
            // `len` bytes of name, padded with null bytes, which the string_view made from a char
            // pointer leaves out. An event for the folder itself has no name and a `len` of 0, so
            // it is not counted.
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

    // The getters differ in how they tell that a value is missing: no value for the settings, the
    // initials and the stage to continue, and 0, false or an empty map for the rest. The number of
    // ratings asked is left out, since one caller plants a good value under that key.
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
    // Asking for the credits stores a 0 where there were none; the other questions leave no key
    // behind. The text is compared as written, so this also holds the file to having no blanks.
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

    // Compared as parsed JSON, so the order of the calls above and of the keys does not matter.
    // Two openings give 2, and a stage's key joins its mode, level and stage by hyphens.
    EXPECT_EQ(jsonOf(FILE_NAME), Json::parse(R"({
        "numberOfTimesAppOpened": 2, "numberOfTimesAppRatingAsked": 1, "graphicsSetting": 2, "musicVolume": 0.25,
        "soundEffectsVolume": 1, "lastInitials": "ZED", "unlockStatuses": {"EASY-LEVEL 01-STAGE 01": true},
        "stageToContinue": {"modeName": "EASY", "levelName": "LEVEL 01", "stageName": "STAGE 01"},
        "starScores": {"EASY-LEVEL 01-STAGE 01": 2}, "creditsAvailable": 10})"));

    // A whole new core on the same engine, so the values must have come through the file rather
    // than from `store`.
    Core nextRun(engine);
    EXPECT_EQ(nextRun.generalDataStore.getNamesOfComponentsOfStageToContinue(), stage);
    EXPECT_TRUE(nextRun.generalDataStore.isStageUnlocked(stage));
    EXPECT_EQ(nextRun.generalDataStore.getLastEnteredInitials(), "ZED");

    store.clearLastEnteredInitials();
    store.clearStarScores();
    // Clearing takes the key out of the file altogether instead of leaving an empty value.
    EXPECT_FALSE(jsonOf(FILE_NAME).contains("lastInitials"));
    EXPECT_FALSE(jsonOf(FILE_NAME).contains("starScores"));
}

TEST_F(GeneralDataStoreTest, StarsOnlyRiseAndCreditsNeverRunBelowZero) {
    // The pairs run in order on one stage, each on top of what the last one left: 3 raises the
    // score to 3, and the 2 after it changes nothing.
    for (const auto& [registered, kept] : {std::pair{0, 0}, {1, 1}, {3, 3}, {2, 3}}) {
        store.registerStarScore(stage, registered);
        EXPECT_EQ(store.getStarScoreForStage(stage), kept);
    }

    // addCredits returns the new balance, useCredits the balance left and the number taken. From
    // 3, one use leaves 2; asking for 3 then takes only the 2 that are there, and asking at 0
    // takes none.
    EXPECT_EQ(store.addCredits(), 1);
    EXPECT_EQ(store.addCredits(2), 3);
    EXPECT_THAT(store.useCredits(), FieldsAre(2, 1));
    EXPECT_THAT(store.useCredits(3), FieldsAre(0, 2));
    EXPECT_THAT(store.useCredits(), FieldsAre(0, 0));
}

TEST_F(GeneralDataStoreTest, AnUnusableValueCountsAsMissingAndLeavesTheRestInForce) {
    // Each value is put under nine keys at once, so it must be of no use to any of them. That is
    // why there is 3.5 rather than 3, which would be a good count, and a map whose 4 is above the
    // highest star score, 3, and is no unlock status either.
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
        // Of a file that does not decode whole, only the game's own keys are read.
        const bool isWhole = !decodeJson(value).is_discarded();
        // A good value stands before the bad ones to show that it survives them. The key that is
        // not the game's holds a closing bracket and an escaped quote inside a string, which a
        // reader that skips over members must not count as structure.
        std::string text = R"({"numberOfTimesAppRatingAsked": 5, "fromALaterVersion": {"a": ["]\""]})";
        for (const char* key :
             {"numberOfTimesAppOpened", "graphicsSetting", "musicVolume", "soundEffectsVolume", "lastInitials",
              "unlockStatuses", "stageToContinue", "starScores", "creditsAvailable"}) {
            text += ", \"" + std::string(key) + "\": " + value;
        }
        plant(FILE_NAME, text + '}');
        // Otherwise the copy last flushed to the disk could come into force in place of the
        // planted text.
        removeSecondName(FILE_NAME);
        GeneralDataStore& store = nextRun();
        expectEverythingMissing(store);

        // A map that could not be used must not stop new entries from being stored under the same
        // key.
        store.unlockStage(stage);
        store.registerStarScore(stage, 1);
        EXPECT_TRUE(store.isStageUnlocked(stage));
        EXPECT_EQ(store.getStarScoreForStage(stage), 1);
        EXPECT_EQ(store.getNumberOfTimesAppRatingAsked(), 5);
        // A planted null leaves the file decodable, so the foreign key is carried over into the
        // next write. A string with bytes that are not UTF-8 does not, and then only the game's
        // own keys are written back.
        EXPECT_EQ(jsonOf(FILE_NAME).contains("fromALaterVersion"), isWhole);
    }
}

TEST_F(GeneralDataStoreTest, DamageCostsOnlyTheMemberThatItIsIn) {
    // As the game writes it, from a played campaign.
    const std::string whole =
        R"({"creditsAvailable":37,"graphicsSetting":2,"lastInitials":"ZED","musicVolume":0.8,)"
        R"("numberOfTimesAppOpened":12,"numberOfTimesAppRatingAsked":1,"soundEffectsVolume":0.8,)"
        R"("stageToContinue":{"levelName":"LEVEL 01","modeName":"EASY","stageName":"STAGE 02"},)"
        R"("starScores":{"EASY-LEVEL 01-BOSS":1,"EASY-LEVEL 01-STAGE 01":2,"EASY-LEVEL 01-STAGE 02":3},)"
        R"("unlockStatuses":{"EASY-LEVEL 01-BOSS":true,"EASY-LEVEL 01-STAGE 01":true,"EASY-LEVEL 01-STAGE 02":true}})";
    // Changes the first place where `what` stands: "{" is the file's opening bracket, and "true,"
    // the status of the boss stage. A text that is not in the file makes std::string::replace
    // throw std::out_of_range, so a mistyped case cannot pass as an undamaged file.
    const auto replaced = [&](std::string_view what, std::string_view with) {
        std::string text = whole;
        return text.replace(text.find(what), what.size(), with);
    };
    // The whole file, but for the values at these places.
    const auto without = [&](std::initializer_list<const char*> pointers) {
        Json stays = Json::parse(whole);
        for (const char* pointer : pointers) {
            const Json::json_pointer member{pointer};
            // The pointer is split into the parent's pointer and the last name, because erase
            // works on the object that holds the member: "/starScores/EASY-LEVEL 01-BOSS" erases
            // the boss's entry from starScores and leaves the other two.
            stays[member.parent_pointer()].erase(member.back());
        }
        return stays;
    };
    // The whole file with one value set, which is added if the file has no such member.
    const auto with = [&](const char* pointer, Json value) {
        Json stays = Json::parse(whole);
        stays[Json::json_pointer{pointer}] = std::move(value);
        return stays;
    };
    // Far deeper than a reader that calls itself for each bracket is likely to follow before its
    // stack runs out.
    const std::string deepList = std::string(200'000, '[') + std::string(200'000, ']');
    // `stays` is what must still be known of `text` when the store reads it, before the opening is
    // counted. A doubtful value is dropped rather than guessed: 37 whose 7 became an x is not read
    // as 3 but is lost, while the members on either side stay. Damage to the file's first bracket
    // alone costs no member.
    const struct {
        std::string text;
        Json stays;
    } cases[] = {
        // Brackets at the first byte, for a quote, inside a map's entry and before a key.
        {replaced("{", "["), Json::parse(whole)},
        {replaced("{", "]"), Json::parse(whole)},
        {replaced("{", "}"), Json::parse(whole)},
        {replaced(R"("lastInitials":")", R"("lastInitials":[)"), without({"/lastInitials"})},
        {replaced(R"("lastInitials":")", R"("lastInitials":{)"), without({"/lastInitials"})},
        {replaced(R"("EASY-LEVEL 01-BOSS":1,)", R"("EASY-LEVEL 01-BOSS":[,)"),
         without({"/starScores/EASY-LEVEL 01-BOSS"})},
        {replaced(R"("EASY-LEVEL 01-BOSS":1,)", R"("EASY-LEVEL 01-BOSS":{,)"),
         without({"/starScores/EASY-LEVEL 01-BOSS"})},
        {replaced(R"("EASY-LEVEL 01-BOSS":true)", R"("EASY-LEVEL 01-BOSS":]rue)"),
         without({"/unlockStatuses/EASY-LEVEL 01-BOSS"})},
        {replaced(R"(,"EASY-LEVEL 01-STAGE 01":2)", R"(,}EASY-LEVEL 01-STAGE 01":2)"), Json::parse(whole)},
        {replaced(R"("creditsAvailable":37,)", R"("creditsAvailable"[37,)"), without({"/creditsAvailable"})},
        {replaced(R"(37,"graphicsSetting")", R"(37["graphicsSetting")"), without({"/creditsAvailable"})},
        {replaced(R"(37,"graphicsSetting")", R"(37,{graphicsSetting")"), Json::parse(whole)},
        {replaced(R"(37,"graphicsSetting")", R"(37,,graphicsSetting")"), Json::parse(whole)},
        {replaced(R"(37,"graphicsSetting")", R"(37,7graphicsSetting")"), Json::parse(whole)},
        {replaced(R"("stageToContinue":{)", R"("stageToContinue":[)"), Json::parse(whole)},
        {replaced(R"("STAGE 02"},)", R"("STAGE 02"],)"), without({"/stageToContinue/stageName"})},
        {replaced(R"(true}})", R"(true]})"), without({"/unlockStatuses/EASY-LEVEL 01-STAGE 02"})},
        {replaced(R"(true}})", R"(true}])"), Json::parse(whole)},
        // A number that lost its last digit, or ran into damage, may not be what was written.
        {replaced("37,", "3\xff,"), without({"/creditsAvailable"})},
        {replaced("37,", "3],"), without({"/creditsAvailable"})},
        {replaced("37,", "3},"), without({"/creditsAvailable"})},
        {replaced("37,", "3,,"), without({"/creditsAvailable"})},
        {replaced("37,", "3x,"), without({"/creditsAvailable"})},
        {replaced("37,", "375"), without({"/creditsAvailable"})},
        {replaced("37,", "37{"), without({"/creditsAvailable"})},
        {replaced(R"("soundEffectsVolume":0.8)", R"("soundEffectsVolume":0,8)"), without({"/soundEffectsVolume"})},
        // Nor is a number that the decoder stops in, which never reads as a larger one.
        {replaced("37,", "3e,"), without({"/creditsAvailable"})},
        {replaced("37,", "3E,"), without({"/creditsAvailable"})},
        {replaced("37,", "3.,"), without({"/creditsAvailable"})},
        {replaced("37,", "3-,"), without({"/creditsAvailable"})},
        {replaced("37,", "3+,"), without({"/creditsAvailable"})},
        {replaced("37,", "3t,"), without({"/creditsAvailable"})},
        {replaced("37,", "3f,"), without({"/creditsAvailable"})},
        {replaced("37,", "3n,"), without({"/creditsAvailable"})},
        {replaced("12,", "1e,"), without({"/numberOfTimesAppOpened"})},
        {replaced("12,", "1.,"), without({"/numberOfTimesAppOpened"})},
        {replaced("12,", "1-,"), without({"/numberOfTimesAppOpened"})},
        {replaced("12,", "1t,"), without({"/numberOfTimesAppOpened"})},
        // A star score that the map's lost bracket runs into the digits of.
        {replaced(R"("EASY-LEVEL 01-STAGE 02":3},)", R"("EASY-LEVEL 01-STAGE 02":37,)"),
         without({"/starScores/EASY-LEVEL 01-STAGE 02"})},
        // A lost quote or colon, and damage between members.
        {replaced(R"("creditsAvailable")", R"("creditsAvailable)"), without({"/creditsAvailable"})},
        {replaced(R"("graphicsSetting")", R"("graphicsSetting[)"), without({"/graphicsSetting"})},
        {replaced(R"("starScores":)", R"("starScores" )"), without({"/starScores"})},
        {replaced(R"(,"musicVolume")", R"(, // bought\n "musicVolume")"), Json::parse(whole)},
        {replaced(R"(,"musicVolume")", R"(,,"musicVolume")"), Json::parse(whole)},
        {replaced(R"(,"musicVolume")", R"(,[ "musicVolume")"), Json::parse(whole)},
        {replaced(R"(true}})", R"(true},})"), Json::parse(whole)},
        {"\xEF\xBB\xBF" + whole, Json::parse(whole)},
        {' ' + whole.substr(1), Json::parse(whole)},
        {std::string(1, '\0') + whole.substr(1), Json::parse(whole)},
        {whole + 'x', Json::parse(whole)},
        {whole + std::string(4096, '\0'), Json::parse(whole)},
        {replaced("true,", std::string("true\0", 5)), without({"/unlockStatuses/EASY-LEVEL 01-BOSS"})},
        // Cut short: what stands whole before the cut stays, and a value that runs to the end may have lost digits.
        {whole.substr(0, whole.find(R"(,"EASY-LEVEL 01-STAGE 02":true)")),
         without({"/unlockStatuses/EASY-LEVEL 01-STAGE 01", "/unlockStatuses/EASY-LEVEL 01-STAGE 02"})},
        {whole.substr(0, whole.find(R"(,"graphicsSetting")") - 1), Json::object()},
        {R"({"numberOfTimesAppOpened":12,"graphicsSetting":true)", Json::parse(R"({"numberOfTimesAppOpened":12})")},
        // Keys given more than once: counts, stars and credits keep the largest, maps take in every copy.
        {replaced("{", R"({"creditsAvailable":500,"creditsAvailable":5,)"), with("/creditsAvailable", 500)},
        {replaced("{", R"({"starScores":{"EASY-LEVEL 01-BOSS":3},"graphicsSetting":1,)"),
         with("/starScores/EASY-LEVEL 01-BOSS", 3)},
        {replaced("{", R"({"unlockStatuses":{"NORMAL-LEVEL 01-STAGE 01":true},)"),
         with("/unlockStatuses/NORMAL-LEVEL 01-STAGE 01", true)},
        {replaced(R"("EASY-LEVEL 01-BOSS":1,)", R"("EASY-LEVEL 01-BOSS":3,"EASY-LEVEL 01-BOSS":1,)"),
         with("/starScores/EASY-LEVEL 01-BOSS", 3)},
        // Of a key whose every copy is one that the game never writes, none stays.
        {replaced(R"("graphicsSetting":2)", R"("graphicsSetting":7,"graphicsSetting":9)"),
         without({"/graphicsSetting"})},
        // A copy that only the decoder can tell for one, once it has undone its escapes, is read as the decoder reads
        // it.
        {replaced("{", R"({"credits\u0041vailable":50,)"), Json::parse(whole)},
        // Other programs' keys, even those that hold or end with the game's, and deep nesting, which a comment cannot
        // hide from the bound.
        {replaced("{", R"({"backup.creditsAvailable":999,"x,creditsAvailable":999,"a, creditsAvailable":999,)"
                       R"("a,,creditsAvailable":999,"a,{creditsAvailable":999,)") +
             "x",
         Json::parse(whole)},
        {replaced("{", R"({"otherApp":{"creditsAvailable":999,"starScores":{"EASY-LEVEL 01-BOSS":3}},)") + "x",
         Json::parse(whole)},
        {replaced("{", R"({"x":[ // ")"
                       "\n" +
                           deepList + "],"),
         Json::parse(whole)},
        {replaced("{", R"({"x":)" + deepList + ','), Json::parse(whole)},
        {replaced("{", R"({"x":{"creditsAvailable":99},)") + "x", Json::parse(whole)},
    };
    for (const auto& [text, stays] : cases) {
        SCOPED_TRACE(text.substr(0, 200));
        // With the name free again, this case's damaged text goes aside under the plain name,
        // where the check below looks for it.
        remove_all(pathOf(ASIDE_NAME));
        plant(FILE_NAME, text);
        removeSecondName(FILE_NAME);
        GeneralDataStore& store = nextRun();
        // This one call makes the store read the text, count the opening and write the file back,
        // so the file then shows everything that was kept. The grants are passed to show that
        // damage is not taken for a first opening.
        store.recordAppOpened(GeneralDataStore::FirstOpeningGrants{.credits = 10});

        // Only a file that holds no progress at all makes a first opening.
        const bool isFirst = stays.empty();
        // A count of 12 that survives is written back as 13, and one that was lost starts at 1.
        // With nothing left, as in the text cut off after the first digit of the credits, the 10
        // granted credits are expected as well.
        Json expected = stays;
        expected["numberOfTimesAppOpened"] = expected.value("numberOfTimesAppOpened", 0) + 1;
        if (isFirst) {
            expected["creditsAvailable"] = 10;
        }
        EXPECT_EQ(jsonOf(FILE_NAME), expected);
        // The decoder itself passes over a byte-order mark.
        if (decodeJson(text).is_discarded()) {
            // Compared inside EXPECT_TRUE so that a failure does not print hundreds of thousands
            // of brackets.
            EXPECT_TRUE(textOf(ASIDE_NAME) == text);
        }
    }
}

TEST_F(GeneralDataStoreTest, ADamagedFileDropsAValueThatTheGameNeverWritesWhereAWholeOneKeepsIt) {
    // Holds no number of openings, so the single opening below must write 1 in both rounds.
    const Json whole = Json::parse(
        R"({"creditsAvailable":37,"graphicsSetting":2,"lastInitials":"ZED","musicVolume":0.75,)"
        R"("numberOfTimesAppRatingAsked":1,"starScores":{"EASY-LEVEL 01-STAGE 01":2,"EASY-LEVEL 01-STAGE 02":3},)"
        R"("unlockStatuses":{"EASY-LEVEL 01-STAGE 01":true,"EASY-LEVEL 01-STAGE 02":true}})");
    const struct {
        const char* pointer;
        const char* value;
    } cases[] = {
        {"/creditsAvailable", "-1"},
        {"/creditsAvailable", "2.5"},
        {"/numberOfTimesAppRatingAsked", "-3"},
        {"/graphicsSetting", "0"},
        {"/graphicsSetting", "4"},
        {"/graphicsSetting", "1.5"},
        {"/musicVolume", "1.5"},
        {"/musicVolume", "-0.25"},
        {"/lastInitials", R"("ZEDS")"},
        {"/lastInitials", R"("ZE")"},
        {"/starScores/EASY-LEVEL 01-STAGE 01", "4"},
        {"/starScores/EASY-LEVEL 01-STAGE 01", "-1"},
        {"/starScores/EASY-LEVEL 01-STAGE 01", "2.5"},
        {"/unlockStatuses/EASY-LEVEL 01-STAGE 01", "false"},
    };
    for (const auto& [pointer, value] : cases) {
        const Json::json_pointer member{pointer};
        Json stored = whole;
        stored[member] = Json::parse(value);
        // In a file that decodes, a value such as 4 for graphicsSetting stays in the file as
        // written; in a damaged one the same 4 may come from the damage and is dropped. The x
        // added after the last bracket makes the file undecodable without touching a member.
        for (const bool isDamaged : {false, true}) {
            SCOPED_TRACE(std::string(pointer) + ' ' + value + (isDamaged ? " in a damaged file" : ""));
            remove_all(pathOf(ASIDE_NAME));
            plant(FILE_NAME, stored.dump() + (isDamaged ? "x" : ""));
            removeSecondName(FILE_NAME);
            nextRun().recordAppOpened();
            Json expected = stored;
            expected["numberOfTimesAppOpened"] = 1;
            if (isDamaged) {
                // Only the member goes; for an entry of a map, the map and its other entries stay.
                expected[member.parent_pointer()].erase(member.back());
            }
            EXPECT_EQ(jsonOf(FILE_NAME), expected);
        }
    }
}

TEST_F(GeneralDataStoreTest, EveryByteOfAFileTurnedIntoAnotherCostsAtMostTheMemberThatHoldsItAndGrowsNoValue) {
    // Of a player who has played for a while.
    const std::string whole =
        R"({"creditsAvailable":137,"graphicsSetting":2,"lastInitials":"ZED","musicVolume":0.75,)"
        R"("numberOfTimesAppOpened":123,"numberOfTimesAppRatingAsked":1,"soundEffectsVolume":0.8,)"
        R"("stageToContinue":{"levelName":"LEVEL 01","modeName":"EASY","stageName":"STAGE 02"},)"
        R"("starScores":{"EASY-LEVEL 01-STAGE 01":2,"EASY-LEVEL 01-STAGE 02":3},)"
        R"("unlockStatuses":{"EASY-LEVEL 01-STAGE 01":true,"EASY-LEVEL 01-STAGE 02":true}})";
    // What the first opening after the damage keeps, where nothing is lost.
    Json expected = Json::parse(whole);
    // The 123 openings of the text and the one with which each damaged file is opened.
    expected["numberOfTimesAppOpened"] = 124;
    // A member is its key, its colon, its value and the comma or bracket after it. Each value that the game keeps is
    // found by its pointer, with where its member stands and where the member of the top level around it stands.
    struct Member {
        std::string pointer;
        Bytes bytes;
        Bytes outerBytes;
    };
    std::vector<Member> members;
    for (const auto& [key, value] : expected.items()) {
        // The names come from the parsed JSON and the places from the text. A map is not listed as
        // a member of its own: each of its entries is, with the map's bytes as the outer ones.
        const Bytes topBytes = byteSweep::memberAt(whole, byteSweep::keyAt(whole, key));
        if (!value.is_object()) {
            members.push_back({"/" + key, topBytes, topBytes});
            continue;
        }
        for (const auto& entry : value.items()) {
            // The search starts at the map's own key, since the same stage names stand in
            // starScores and in unlockStatuses. From the start of the file, an unlock status would
            // be placed at the star score of that stage.
            members.push_back({"/" + key + "/" + entry.key(),
                               byteSweep::memberAt(whole, byteSweep::keyAt(whole, entry.key(), topBytes.first)),
                               topBytes});
        }
    }
    // What the game reads of a number that it keeps, as the player meets it.
    const auto numberRead = [](GeneralDataStore& store, std::string_view pointer) -> std::optional<double> {
        // Widens an optional int, so that a setting that is missing stays missing and one that is
        // there compares as a double.
        const auto either = [](std::optional<int> number) {
            return number ? std::optional<double>(*number) : std::nullopt;
        };
        if (pointer == "/creditsAvailable") {
            return store.getNumberOfCreditsAvailable();
        }
        if (pointer == "/numberOfTimesAppOpened") {
            return store.getNumberOfTimesAppOpened();
        }
        if (pointer == "/numberOfTimesAppRatingAsked") {
            return store.getNumberOfTimesAppRatingAsked();
        }
        if (pointer == "/graphicsSetting") {
            return either(store.getGraphicsSetting());
        }
        if (pointer == "/musicVolume") {
            return store.getMusicVolume();
        }
        if (pointer == "/soundEffectsVolume") {
            return store.getSoundEffectsVolume();
        }
        // What follows the prefix is the stage's name: "STAGE 02" for the second star score.
        if (constexpr std::string_view STARS = "/starScores/EASY-LEVEL 01-"; pointer.starts_with(STARS)) {
            return store.getStarScoreForStage({"EASY", "LEVEL 01", std::string(pointer.substr(STARS.size()))});
        }
        // The initials, the unlock statuses and the stage to continue hold no numbers, so nothing
        // can grow in them.
        return std::nullopt;
    };
    // Runs once for each damaged text, with that file already in place. `mayGo` tells of a member
    // whether this damage may cost it.
    damageEachByte(FILE_NAME, whole, members, [&](const byteSweep::Damage& damage, const auto& mayGo) {
        GeneralDataStore store(neverFlushed, engine.console, core.gameStructure, core.dummyAnalytics);
        // The grant makes a wrongly assumed first opening visible: it would leave 10 credits where
        // the 137 were lost, or 137 + 10 = 147 where they were kept. The check at the end looks
        // for both.
        store.recordAppOpened(GeneralDataStore::FirstOpeningGrants{.credits = 10});
        const Json kept = sweptJsonOf(FILE_NAME);
        // A member out of the damage's reach must be unchanged, and one within reach of
        // undecodable damage unchanged or gone. Where the text still decodes, the store may not
        // read more than was there: the 3 of 137 turned into an e gives 1e7, ten million, which
        // may stay in the file but must not become the balance. A digit for a digit, such as 177,
        // is let through.
        for (const Member& member : members) {
            const Json::json_pointer pointer{member.pointer};
            const Json& was = expected[pointer];
            // A member that is gone becomes null here, which no value in `expected` is.
            const Json now = kept.contains(pointer) ? kept[pointer] : Json();
            if (!mayGo(member)) {
                EXPECT_EQ(now, was) << member.pointer << " of " << damage.text;
            } else if (!damage.decodesWhole) {
                // A count that is lost starts again from the opening.
                const bool isLost = now.is_null() || (member.pointer == "/numberOfTimesAppOpened" && now == 1);
                // There are two good outcomes, the old value or none. A third, such as 13 out of
                // 137, would be a value that the player never had.
                EXPECT_TRUE(now == was || isLost) << member.pointer << " of " << damage.text << " kept as " << now;
            } else if (const auto read = numberRead(store, member.pointer); read && !damage.isDigitForDigit()) {
                // What decodes whole stays in the file as it is, as though it was written so, but the game reads no
                // number grown from it.
                EXPECT_LE(*read, was.get<double>()) << member.pointer << " of " << damage.text;
            }
        }
        // Never a first opening, which would grant the credits.
        EXPECT_FALSE(kept.value("creditsAvailable", 0) == 10 || kept.value("creditsAvailable", 0) == 147)
            << damage.text;
    });
}

TEST_F(GeneralDataStoreTest, ADamagedFileIsPutAsideWithOneLineBeforeItIsReplaced) {
    const auto damaged = [&](const std::string& trouble) {
        return putAsideLine(FILE_NAME, ASIDE_NAME, "is damaged: " + trouble, "What could be read of it stays in force");
    };
    // The bytes in the lines count from 1: in the text with the semicolon, that is the 23rd byte.
    // A key given three times counts as damage although the text is otherwise well formed, and for
    // a text that is cut short as well, the line tells both troubles.
    const struct {
        std::string text;
        std::string line;
    } cases[] = {
        {"", damaged("it is empty")},
        {std::string(100, '\0'), damaged("it is not JSON from byte 1 on")},
        {"[1]", damaged("it holds no JSON object")},
        {R"({"creditsAvailable": 7, "x")", damaged("it ends too soon, after byte 27")},
        {R"({"creditsAvailable": 7;})", damaged("it is not JSON from byte 23 on")},
        {std::string(R"({"creditsAvailable": 7})") + '\0', damaged("it is not JSON from byte 24 on")},
        {R"({"x": )" + std::string(100, '[') + std::string(100, ']') + "}", damaged("it nests deeper than 64 levels")},
        {R"({"creditsAvailable": 5, "creditsAvailable": 50, "creditsAvailable": 500})",
         damaged(R"(it gives "creditsAvailable" 3 times)")},
        {R"({"starScores": {"EASY-LEVEL 01-BOSS": 3, "EASY-LEVEL 01-BOSS": 1, "EASY-LEVEL 01-BOSS": 2}})",
         damaged(R"(it gives "EASY-LEVEL 01-BOSS" 3 times)")},
        {R"({"creditsAvailable": 5, "creditsAvailable": 50, "creditsAvailable": 500)",
         damaged(R"(it ends too soon, after byte 71, and gives "creditsAvailable" 3 times)")},
    };
    for (const auto& [text, line] : cases) {
        SCOPED_TRACE(text.substr(0, 80));
        remove_all(pathOf(ASIDE_NAME));
        plant(FILE_NAME, text);
        removeSecondName(FILE_NAME);
        GeneralDataStore& store = nextRun();
        const std::size_t linesBefore = printedLines().size();
        // Two questions, one line: the first puts the file aside and reports it, and the second
        // must not do so again.
        store.getNumberOfCreditsAvailable();
        store.getLastEnteredInitials();
        EXPECT_TRUE(textOf(ASIDE_NAME) == text);
        // Ends the test if no line was added, since the next check would then look at an older
        // line.
        ASSERT_EQ(printedLines().size(), linesBefore + 1);
        EXPECT_EQ(printedLines().back(), line);
    }
}

TEST_F(GeneralDataStoreTest, ACountPastTheLargestReadsAsTheLargestIsToldAndIsNeverAFirstOpening) {
    // One below the first count tried here, 100000000. The second one tried is the largest that 64
    // bits hold without a sign.
    constexpr int LARGEST_COUNT = 99'999'999;
    const GeneralDataStore::FirstOpeningGrants grants{.credits = 10, .stageToContinue = stage};
    for (const char* count : {"100000000", "18446744073709551615"}) {
        SCOPED_TRACE(count);
        remove_all(pathOf(ASIDE_NAME));
        const std::string text = fmt::format(
            R"({{"numberOfTimesAppOpened": {0}, "numberOfTimesAppRatingAsked": {0}, "creditsAvailable": {0}}})", count);
        plant(FILE_NAME, text);
        removeSecondName(FILE_NAME);
        GeneralDataStore& store = nextRun();
        EXPECT_EQ(store.getNumberOfTimesAppOpened(), LARGEST_COUNT);
        // Another opening does not move the count past the limit: it stays at 99999999 instead of
        // becoming 100000000.
        EXPECT_EQ(store.recordAppOpened(grants), LARGEST_COUNT);
        EXPECT_EQ(store.getNumberOfCreditsAvailable(), LARGEST_COUNT);
        EXPECT_EQ(store.getNumberOfTimesAppRatingAsked(), LARGEST_COUNT);
        // A first opening would have set the stage from the grants, so a missing one shows that
        // this was not taken for the first.
        EXPECT_EQ(store.getNamesOfComponentsOfStageToContinue(), std::nullopt);
        EXPECT_EQ(textOf(ASIDE_NAME), text);
        // All three counts are past the limit, yet the line names only one key.
        EXPECT_EQ(printedLines().back(),
                  putAsideLine(FILE_NAME, ASIDE_NAME,
                               fmt::format("holds a count past the largest that the game keeps under "
                                           "\"numberOfTimesAppOpened\", which it reads as {}",
                                           LARGEST_COUNT),
                               "What the game keeps stays in force"));
    }

    // A count that is lost, with the progress that came after the first opening left: the game never writes one with a
    // point or an exponent, which one byte of damage makes of 109, nor one too large to be read at all.
    for (const char* count : {R"("12")", "1e10", "1.2e2", "18446744073709551616", "1e999"}) {
        SCOPED_TRACE(count);
        // The same text stands under all three counts, while the initials are good and show that
        // the game was played before. So the count starts again at 1, but nothing of a first
        // opening is granted: the credits read 0, not 10, and there is no stage to continue.
        plant(FILE_NAME, fmt::format(R"({{"numberOfTimesAppOpened": {0}, "numberOfTimesAppRatingAsked": {0},)"
                                     R"( "creditsAvailable": {0}, "lastInitials": "ZED"}})",
                                     count));
        removeSecondName(FILE_NAME);
        GeneralDataStore& store = nextRun();
        EXPECT_EQ(store.recordAppOpened(grants), 1);
        EXPECT_EQ(store.getNumberOfCreditsAvailable(), 0);
        EXPECT_EQ(store.getNumberOfTimesAppRatingAsked(), 0);
        EXPECT_EQ(store.getNamesOfComponentsOfStageToContinue(), std::nullopt);
    }
}

TEST_F(GeneralDataStoreTest, AfterAPowerCutTheCopyLastFlushedToTheDiskIsInForce) {
    const std::string flushed = R"({"creditsAvailable":37,"numberOfTimesAppOpened":12})";
    // Lacks its closing bracket, so it counts as damaged, but its credits can still be read.
    const std::string damaged = R"({"creditsAvailable":40,"numberOfTimesAppOpened":12)";
    const std::string flushedName = Documents::flushedNameOf(FILE_NAME);
    // In the first two cases the file holds nothing, and the 37 credits come from the flushed
    // copy. In the third, that copy is cut after 20 bytes, just before the number, so the 40 of
    // the damaged file count. In the last, the flushed copy is whole, but a file that gives a key
    // twice is still read itself, and the larger value, 41, stands.
    const struct {
        std::string text;
        std::string flushedText;
        int credits;
        std::string kept;
    } cases[] = {
        // What a power cut leaves of a file whose data never reached the disk.
        {"", flushed, 37, "The copy last flushed to the disk, " + pathOf(flushedName).string() + ", stays in force"},
        {std::string(300, '\0'), flushed, 37,
         "The copy last flushed to the disk, " + pathOf(flushedName).string() + ", stays in force"},
        // Both damaged: the file is read as far as it can be.
        {damaged, flushed.substr(0, 20), 40, "What could be read of it stays in force"},
        {R"({"creditsAvailable":40,"creditsAvailable":41})", flushed, 41, "What could be read of it stays in force"},
    };
    for (const auto& [text, flushedText, credits, kept] : cases) {
        SCOPED_TRACE(text.substr(0, 40));
        remove_all(pathOf(ASIDE_NAME));
        plant(FILE_NAME, text);
        plant(flushedName, flushedText);
        const std::size_t linesBefore = printedLines().size();
        GeneralDataStore& store = nextRun();
        EXPECT_EQ(store.getNumberOfCreditsAvailable(), credits);
        EXPECT_TRUE(textOf(ASIDE_NAME) == text);
        ASSERT_EQ(printedLines().size(), linesBefore + 1);
        EXPECT_THAT(printedLines().back(),
                    EndsWith(kept + ", and the whole of it is kept as " + pathOf(ASIDE_NAME).string() + '.'));
    }

    // A file that is missing is missing: one that the player deleted starts afresh.
    std::filesystem::remove(pathOf(FILE_NAME));
    // The flushed copy with 37 credits is put there while the file itself is gone: it may stand in
    // for a damaged file, but not for a missing one.
    plant(flushedName, flushed);
    GeneralDataStore& store = nextRun();
    EXPECT_EQ(store.getNumberOfCreditsAvailable(), 0);
    // Nor can a power cut before the fresh file is flushed bring the old one back.
    EXPECT_NE(engine.documents.readFlushed(FILE_NAME).content, flushed);
    EXPECT_EQ(store.recordAppOpened(), 1);
    // Waits until the second copy holds the text just written, since it follows some time after
    // the write itself.
    EXPECT_TRUE(awaitSecondName(engine.documents, FILE_NAME, textOf(FILE_NAME)));
}

TEST_F(GeneralDataStoreTest, AFileThatCannotBeReadIsLeftAsItIsAndEndsTheGameWithOneLine) {
    const std::string text = R"({"creditsAvailable": 7})";
    for (const char* name : {FILE_NAME, "scores.json"}) {
        // Mode 0 takes away even the owner's right to read, though it does not stop root.
        plant(name, text);
        chmod(pathOf(name).c_str(), 0);
    }
    // Lets a user other than the owner look into the folder, which the child process below needs
    // once it has given up root.
    chmod(engine.documents.folder().c_str(), 0755);
    const auto lineFor = [&](const char* kept, const char* name) {
        return fmt::format("The {} kept in {} cannot be read: Permission denied", kept, pathOf(name).string());
    };
    // Every operation ends with its line. Gives how many did.
    const auto endsWithItsLine = [&] {
        // Made afresh on each call, so that in the child process they are made by the user who may
        // not read the files.
        Documents documents{engine.documents.folder()};
        GeneralDataStore store{documents, engine.console, core.gameStructure, core.dummyAnalytics};
        HighScoreSystem table{documents, engine.services.system, engine.console, core.gameStructure,
                              core.dummyAnalytics};
        int lines = 0;
        // A question and two changes of the progress, and one use of the high scores. Matching
        // errors are counted rather than checked with gtest, because a failed expectation in a
        // child process would not reach the parent.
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
            // The exit code carries the result to the parent: 2 if the user is listed or cannot be
            // taken on, 0 if all four operations ended with their line, 1 if not. _exit leaves
            // without running the test program's exit handlers a second time in the copy.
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
    // The mode is given back first, or the text could not be read here. A file that cannot be read
    // is not a damaged one: it keeps its bytes, and no copy is put aside.
    for (const char* name : {FILE_NAME, "scores.json"}) {
        chmod(pathOf(name).c_str(), 0600);
        EXPECT_EQ(textOf(name), text);
        EXPECT_FALSE(exists(pathOf(name + std::string(".corrupt"))));
    }
}

TEST_F(GeneralDataStoreTest, AMapGrownHugeInALargeFileKeepsTheEntriesOfTheGamesStages) {
    const StageKey later{"EASY", "LEVEL 01", "STAGE 02"};
    // The game's own two entries stand first and last with 70000 foreign ones between them, so a
    // reader that gives up partway misses the second. At 26 bytes each, the foreign ones alone
    // come to 1.82 million bytes.
    std::string unlocks = '"' + stage.text() + "\":true";
    for (int entry = 0; entry < 70'000; ++entry) {
        unlocks += fmt::format(R"(,"ANOTHER GAME-{:05}":true)", entry);
    }
    unlocks += ",\"" + later.text() + "\":true";
    // Used twice: as the initials, which are dropped for their length, and under a foreign key
    // within the stage to continue, whose three names must still be read.
    const std::string note(100'000, 'x');
    const std::string text = R"({"creditsAvailable":7,"lastInitials":")" + note + R"(","unlockStatuses":{)" + unlocks +
                             R"(},"stageToContinue":{"modeName":"EASY","levelName":"LEVEL 01","stageName":"STAGE 02",)"
                             R"("note":")" +
                             note + R"("}})";
    // Guards the premise: a smaller file would be kept whole, foreign entries included.
    ASSERT_GT(text.size(), LARGEST_FILE_KEPT_WHOLE);
    plant(FILE_NAME, text);

    EXPECT_TRUE(store.isStageUnlocked(stage));
    EXPECT_TRUE(store.isStageUnlocked(later));
    EXPECT_EQ(store.getNamesOfComponentsOfStageToContinue(), later);
    // The change writes the file back, and in doing so leaves out the foreign entries, the note
    // and the overlong initials.
    store.addCredits();
    EXPECT_EQ(jsonOf(FILE_NAME), Json::parse(R"({"creditsAvailable": 8, "unlockStatuses": {"EASY-LEVEL 01-STAGE 01":
        true, "EASY-LEVEL 01-STAGE 02": true}, "stageToContinue": {"modeName": "EASY", "levelName": "LEVEL 01",
        "stageName": "STAGE 02"}})"));
}

TEST_F(GeneralDataStoreTest, AFileGrownFarBeyondTheGamesOwnKeepsItsProgressAndTheGameNeverMakesOne) {
    // Valid JSON, filled to the size given by another program's key, and in the order in which the game writes it.
    const auto filledTo = [](std::size_t fileSize) {
        // The filler lies between the game's two keys, so the unlock status stands at the very end
        // of the file, behind everything that is foreign.
        const std::string head = R"({"creditsAvailable":7,"other":")";
        const std::string tail = R"(","unlockStatuses":{"EASY-LEVEL 01-STAGE 01":true}})";
        // The lengths of head and tail are taken off the filler, so the text has exactly the size
        // asked for, which the checks at the limit rely on.
        return head + std::string(fileSize - head.size() - tail.size(), 'A') + tail;
    };
    const auto grownLine = [&](const std::string& asideName, const std::string& holds, std::size_t size) {
        return putAsideLine(FILE_NAME, asideName,
                            holds + ' ' + std::to_string(size) + " bytes, far more than the game keeps in it",
                            "The game's own part of it stays in force");
    };
    const Json ownPart = Json::parse(R"({"creditsAvailable": 9, "unlockStatuses": {"EASY-LEVEL 01-STAGE 01": true}})");

    // Exactly at the limit the file is still kept whole, foreign key and all, and it stays there
    // because 9 takes as many digits as 7.
    plant(FILE_NAME, filledTo(LARGEST_FILE_KEPT_WHOLE));
    EXPECT_EQ(store.addCredits(2), 9);
    // Not printed if it fails: a megabyte would drown the report.
    const std::string withNineCredits = filledTo(LARGEST_FILE_KEPT_WHOLE).replace(20, 1, "9");
    // Place 20, counted from 0, is the digit of the credits, after the bracket, the 18 bytes of
    // the quoted key and the colon.
    EXPECT_TRUE(textOf(FILE_NAME) == withNineCredits);
    // One more digit would take it past the largest file.
    EXPECT_EQ(store.addCredits(1), 10);
    // 10 in place of 9 would make the file one byte too long, so the foreign key is dropped from
    // it, and the text from before the change goes aside.
    EXPECT_EQ(jsonOf(FILE_NAME), Json::parse(R"({"creditsAvailable": 10,
                                                 "unlockStatuses": {"EASY-LEVEL 01-STAGE 01": true}})"));
    EXPECT_TRUE(textOf(ASIDE_NAME) == withNineCredits);
    EXPECT_EQ(printedLines().back(), grownLine(ASIDE_NAME, "would grow to", LARGEST_FILE_KEPT_WHOLE + 1));

    // One byte past the limit, and 8 MiB. Of both only the game's own keys are kept, and each file
    // goes aside under the next number, as the plain name has been taken since the growth above.
    for (const std::size_t size : {LARGEST_FILE_KEPT_WHOLE + 1, std::size_t{8} << 20}) {
        plant(FILE_NAME, filledTo(size));
        EXPECT_TRUE(store.isStageUnlocked(stage));
        EXPECT_EQ(store.addCredits(2), 9);
        EXPECT_EQ(jsonOf(FILE_NAME), ownPart);
        const std::string asideName = ASIDE_NAME + std::string(size == LARGEST_FILE_KEPT_WHOLE + 1 ? ".1" : ".2");
        EXPECT_EQ(file_size(pathOf(asideName)), size);
        EXPECT_EQ(printedLines().back(), grownLine(asideName, "holds", size));
    }

    // Of one that is damaged too, the line tells both.
    std::string damagedLarge = filledTo(LARGEST_FILE_KEPT_WHOLE + 1);
    // The search finds the quote that closes the filler, and the byte after it is the comma.
    // Counted from 1, as in the printed line, that byte is badByte + 1.
    const std::size_t badByte = damagedLarge.find(R"(","unlockStatuses")") + 1;
    damagedLarge[badByte] = ';';
    plant(FILE_NAME, damagedLarge);
    EXPECT_EQ(store.addCredits(2), 9);
    EXPECT_EQ(jsonOf(FILE_NAME), ownPart);
    EXPECT_EQ(printedLines().back(),
              putAsideLine(FILE_NAME, ASIDE_NAME + std::string(".3"),
                           fmt::format("holds {} bytes, far more than the game keeps in it, and it is not JSON from "
                                       "byte {} on",
                                       damagedLarge.size(), badByte + 1),
                           "The game's own part of it stays in force"));

    // Beyond what is ever read, the file is put aside unread.
    plant(FILE_NAME, filledTo(LARGEST_FILE_KEPT_WHOLE));
    // Lengthening fills the file with null bytes, so no text of that size has to be built. The
    // credits and the unlock status at its front do not count any more: the stage is locked, and
    // the credits start from 0.
    resize_file(pathOf(FILE_NAME), Documents::LARGEST_FILE_READ + 1);
    removeSecondName(FILE_NAME);
    EXPECT_FALSE(store.isStageUnlocked(stage));
    EXPECT_EQ(store.addCredits(), 1);
    EXPECT_EQ(file_size(pathOf(ASIDE_NAME + std::string(".4"))), Documents::LARGEST_FILE_READ + 1);
    EXPECT_EQ(printedLines().back(), putAsideLine(FILE_NAME, ASIDE_NAME + std::string(".4"), "is larger than 64 MiB",
                                                  "Nothing of it was read"));
}

TEST_F(GeneralDataStoreTest, DamageGoesAsideUnderTheFirstFreeNameWhateverIsInTheWay) {
    plant(ASIDE_NAME, "earlier damage");
    // A folder that is not empty cannot be replaced by a rename, so this name is as taken as the
    // one that holds a file.
    create_directories(pathOf(ASIDE_NAME + std::string(".1")) / "not empty");
    // A folder stands where the file belongs, and it is not empty either. It is moved as a whole
    // to the first free name, the one with .2, and the damaged file after it goes to .3.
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
    // 0 stands for the plain name without a number, so 0 to 1000 make 1001 names.
    const auto asideName = [](int number) { return ASIDE_NAME + (number == 0 ? "" : '.' + std::to_string(number)); };
    const auto now = std::filesystem::file_time_type::clock::now();
    for (int number = 0; number <= 1000; ++number) {
        plant(asideName(number), "damage " + std::to_string(number));
        // Only number 500 is two hours old and the rest one hour, so the oldest file is neither
        // the first nor the last of the names.
        last_write_time(pathOf(asideName(number)), now - std::chrono::hours(number == 500 ? 2 : 1));
    }
    // Older still, but nothing can be renamed over a folder.
    remove(pathOf(asideName(700)));
    create_directory(pathOf(asideName(700)));
    // Set after the folder is made, which stamps it with the current time. At three hours it is
    // the oldest of all and would be chosen if age alone counted; the file at 500 must be chosen
    // instead.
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
    // A path that leads on through a plain file cannot be made into a folder, which the system
    // reports as "Not a directory".
    plant("plain file", "");
    for (const auto& [folder, failure] : {std::pair{std::filesystem::path{tooLong}, tooLong + ": File name too long"},
                                          {pathOf("plain file") / "progress", ": Not a directory"}}) {
        // Setting up the documents and the store must not fail yet; the error is expected from the
        // first change.
        Documents unreachable{folder};
        GeneralDataStore store{unreachable, engine.console, core.gameStructure, core.dummyAnalytics};
        EXPECT_THAT([&] { store.addCredits(); },
                    ThrowsMessage<FatalError>(AllOf(StartsWith("File creation failed. /"), EndsWith(failure))));
    }
}

TEST_F(GeneralDataStoreTest, WhatAnotherWriterPutsInTheFileIsReadByTheNextQuestionAndKeptByTheNextChange) {
    plant(FILE_NAME, R"({"creditsAvailable": 7})");
    EXPECT_EQ(store.getNumberOfCreditsAvailable(), 7);
    // The same store has already answered from the first text, so an answer kept in memory would
    // show here as missing initials.
    plant(FILE_NAME, R"({"creditsAvailable": 9, "lastInitials": "ZED", "fromALaterVersion": 1})");
    EXPECT_EQ(store.getLastEnteredInitials(), "ZED");
    store.setGraphicsSetting(2);
    // Makes 10 of the 9 that the other writer put there, not 8 of the 7 that this store read
    // before.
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
                // Each child opens the folder for itself, as a second copy of the game would,
                // instead of using the parent's objects that fork copied.
                Documents documents{engine.documents.folder()};
                GeneralDataStore store{documents, engine.console, core.gameStructure, core.dummyAnalytics};
                for (int change = 0; change < CHANGES; ++change) {
                    store.addCredits(1);
                    store.recordAppOpened();
                    store.unlockStage({"EASY", "LEVEL 01", "COPY " + std::to_string(copy)});
                    // Gives 0, 1, 2, 3 over and over; since stars only rise, the stage of each
                    // copy must end at 3.
                    store.registerStarScore({"EASY", "LEVEL 01", "COPY " + std::to_string(copy)}, change % 4);
                }
                // The two credits cannot be lacking, as each copy has added 40 before it takes
                // any.
                store.useCredits(2);
            } catch (...) {
                // An exception must not get out of this block, or the child would go on as a
                // second test program.
                _exit(1);
            }
            _exit(0);
        }
        copies.push_back(child);
    }
    // The totals below hold only once the last copy has ended, so each child is waited for first.
    for (const pid_t copy : copies) {
        int status = 0;
        waitpid(copy, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    // That is 6 * (40 - 2) = 228 credits and, below, 6 * 40 = 240 openings. If two copies read the
    // same count before either wrote, one of the changes would be lost and the total would be
    // lower.
    EXPECT_EQ(store.getNumberOfCreditsAvailable(), COPIES * (CHANGES - 2));
    EXPECT_EQ(store.getNumberOfTimesAppOpened(), COPIES * CHANGES);
    for (int copy = 0; copy < COPIES; ++copy) {
        const StageKey stage{"EASY", "LEVEL 01", "COPY " + std::to_string(copy)};
        EXPECT_TRUE(store.isStageUnlocked(stage));
        EXPECT_EQ(store.getStarScoreForStage(stage), 3);
    }
}

TEST_F(GeneralDataStoreTest, AnotherCopyThatKeepsTheFolderTooLongEndsTheGameWithOneLine) {
    // Keeps the folder for as long as it lives, so it must be made before the calls below and
    // outlast them.
    const AnotherCopysTurn otherCopy{engine.documents.folder()};
    // Its documents give up after the 50 ms that the message names.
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
    // The opening needs the count, the signs of earlier progress and the stage, and must take them
    // all from one read of the file.
    EXPECT_EQ(readsDuring([&] { store.recordAppOpened(grants); }), 1);
    EXPECT_EQ(readsDuring([&] { store.useCredits(2); }), 1);
    EXPECT_EQ(readsDuring([&] { store.registerStarScore(stage, 2); }), 1);
    EXPECT_EQ(readsDuring([&] { store.getNumberOfCreditsAvailable(); }), 1);
    EXPECT_EQ(readsDuring([&] { store.getNamesOfComponentsOfStageToContinue(); }), 1);
    // Of the 3 credits 2 were used, and no 10 were granted, since a file with credits in it
    // already holds progress.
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
        // The damaged count of the second case reads as 0, so the two openings take it to 2; the
        // third case goes from 1 to 3.
        const int openedBefore = store.getNumberOfTimesAppOpened();
        store.recordAppOpened(grants);
        // A second run with the same grants: the credits of the first case must stay at 10, not
        // come to 20.
        nextRun().recordAppOpened(grants);

        GeneralDataStore& after = nextRun();
        EXPECT_EQ(after.getNumberOfCreditsAvailable(), credits);
        EXPECT_EQ(after.getNumberOfTimesAppOpened(), openedBefore + 2);
        // A missing stage is turned into an empty key, which is what the third case expects: one
        // opening is already counted there, so no stage is granted.
        EXPECT_EQ(after.getNamesOfComponentsOfStageToContinue().value_or(StageKey{}), toContinue);
    }
}

TEST_F(GeneralDataStoreTest, AFailedWriteIsFatalSaysWhyAndLeavesTheOldFileWhole) {
    const auto failsToWrite = ThrowsMessage<FatalError>(StrEq(failureOn(FILE_NAME, "File too large")));
    store.addCredits(3);
    {
        // Lasts to the end of this block, so two different kinds of change meet it.
        const FullDisk fullDisk;
        EXPECT_THAT([&] { store.addCredits(); }, failsToWrite);
        EXPECT_THAT([&] { store.setMusicVolume(0.1); }, failsToWrite);
    }
    // The change that would have made 4 credits left no trace, and neither did the volume.
    EXPECT_EQ(textOf(FILE_NAME), R"({"creditsAvailable":3})");
    // Not a moment while a second name is being given.
    ASSERT_TRUE(awaitSecondName(engine.documents, FILE_NAME, R"({"creditsAvailable":3})"));
    // A write that fails must also clear away what it began under another name.
    for (const auto& entry : std::filesystem::directory_iterator{engine.documents.folder()}) {
        EXPECT_THAT(entry.path().filename().string(), Not(HasSubstr(".tmp"))) << "is left behind";
    }
}

TEST_F(GeneralDataStoreTest, NothingFoundInTheFolderCanBlockAWrite) {
    // Where earlier versions wrote on their way to the file.
    ASSERT_EQ(mkfifo(pathOf(FILE_NAME + std::string(".tmp")).c_str(), 0644), 0);
    // Opening a fifo for writing waits until somebody reads from it, so a write that went through
    // this name would hang the test here.
    store.addCredits(3);
    EXPECT_EQ(store.getNumberOfCreditsAvailable(), 3);

    remove(pathOf(FILE_NAME));
    // Now the fifo has the file's own name, where a plain open for reading would wait for a
    // writer. It must go aside as it is, and the credits start from 0.
    ASSERT_EQ(mkfifo(pathOf(FILE_NAME).c_str(), 0644), 0);
    EXPECT_EQ(store.addCredits(), 1);
    EXPECT_EQ(status(pathOf(ASIDE_NAME)).type(), std::filesystem::file_type::fifo);

    // Links that lead round in a circle, and one that leads nowhere.
    remove(pathOf(FILE_NAME));
    // A link to itself never leads to a file. The link is what goes aside, which is_symlink shows,
    // as it looks at the name itself and not at what it leads to.
    create_symlink(pathOf(FILE_NAME), pathOf(FILE_NAME));
    EXPECT_EQ(store.addCredits(), 1);
    EXPECT_TRUE(is_symlink(pathOf(ASIDE_NAME + std::string(".1"))));
    remove(pathOf(FILE_NAME));
    // A link whose target is missing is not treated like a missing file: it goes aside too, and a
    // line reports it.
    create_symlink(pathOf("nowhere"), pathOf(FILE_NAME));
    EXPECT_EQ(store.addCredits(), 1);
    EXPECT_TRUE(is_symlink(pathOf(ASIDE_NAME + std::string(".2"))));
    EXPECT_EQ(printedLines().back(),
              putAsideLine(FILE_NAME, ASIDE_NAME + std::string(".2"), "is not a file", "Nothing of it could be read"));
}

} // namespace
} // namespace kelbrin::vorthane
