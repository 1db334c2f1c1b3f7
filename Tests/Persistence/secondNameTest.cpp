/*
 * Checks the second name under which a stored file stays reachable once it has been flushed to the
 * disk: when it stands in for the file, and when it has to be gone. A test stores something, waits
 * with awaitSecondName() until the flushed copy exists, then spoils, replaces or clears the file
 * and opens it as a later run would. Flushing happens in the background, so a check that a name is
 * absent comes after awaitEarlierFlushes(), or it could pass just because the flusher was late.
 */
#include "Persistence/storedFileFixture.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <sys/stat.h>

#include <deque>

namespace kelbrin::vorthane {
namespace {

using namespace testing;
namespace fs = std::filesystem;

constexpr char GENERAL[] = "general.json";
constexpr char SCORES[] = "scores.json";

struct SecondNameTest : StoredFileFixture {
    // A deque keeps references to its elements valid when more are added at the end, so the stores
    // that nextRun() returned stay usable. They live until the test ends.
    std::deque<GeneralDataStore> laterRuns;

    GeneralDataStore& nextRun() {
        return laterRuns.emplace_back(engine.documents, engine.console, core.gameStructure, core.dummyAnalytics);
    }

    // The flusher takes what is due first first: once a file written after all else has its second name, whatever was
    // stored before it has been flushed and named, or given up.
    void awaitEarlierFlushes() {
        engine.documents.write("later", "flushed");
        ASSERT_TRUE(awaitSecondName(engine.documents, "later", "flushed"));
    }

    // Stored and under its second name, as the game leaves it a moment after a store.
    void storeCredits(int credits) {
        GeneralDataStore& store = nextRun();
        // Adds the difference to what the file already gives: 31 in the first round of the test
        // below, then 1 per round. The target must differ from the present number for anything to
        // change.
        store.addCredits(credits - store.getNumberOfCreditsAvailable());
        ASSERT_TRUE(awaitSecondName(engine.documents, GENERAL, textOf(GENERAL)));
    }

    std::string flushedInForce(const std::string& name) const {
        return "The copy last flushed to the disk, " + pathOf(Documents::flushedNameOf(name)).string() +
               ", stays in force";
    }
};

TEST_F(SecondNameTest, TheCopyLastFlushedStandsInForWhatIsNotAFileOrIsTooLargeToRead) {
    const std::string aside = std::string(GENERAL) + ".corrupt";
    // Each case puts something unreadable in the file's place. Opening a pipe for reading normally
    // waits for a writer, so code that did so before looking at the kind of file would hang here.
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
        std::string trouble;
    } cases[] = {
        {"a folder", [](const fs::path& path) { fs::create_directories(path / "not empty"); }, "is not a file"},
        {"a link to nothing", [](const fs::path& path) { fs::create_symlink(path.string() + ".gone", path); },
         "is not a file"},
        {"a link to itself", [](const fs::path& path) { fs::create_symlink(path, path); }, "is not a file"},
        {"a pipe", [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }, "is not a file"},
        {"a file past 64 MiB",
         [](const fs::path& path) {
             std::ofstream{path} << "{}";
             // Grows the file to one byte past the limit without writing that much. The added part
             // reads as zero bytes.
             fs::resize_file(path, Documents::LARGEST_FILE_READ + 1);
         },
         "is larger than 64 MiB"},
    };
    int credits = 30;
    for (const auto& [what, make, trouble] : cases) {
        SCOPED_TRACE(what);
        storeCredits(++credits);
        // Takes away one name of the stored file. Its content stays reachable under the second
        // name, which was waited for just before.
        fs::remove(pathOf(GENERAL));
        make(pathOf(GENERAL));
        // Clears what the case before put aside, which may be a folder with something in it. The
        // plain .corrupt name is then free for this case.
        fs::remove_all(pathOf(aside));

        EXPECT_EQ(nextRun().getNumberOfCreditsAvailable(), credits);
        EXPECT_EQ(printedLines().back(), putAsideLine(GENERAL, aside, trouble, flushedInForce(GENERAL)));
        // The credits are back in the file itself as well, so the object that stood in its place
        // has been replaced.
        EXPECT_EQ(jsonOf(GENERAL).at("creditsAvailable"), credits);
    }

    // Without a copy flushed earlier, nothing stands in, as before.
    fs::remove(pathOf(GENERAL));
    fs::create_directory(pathOf(GENERAL));
    // With the second name gone too, no source is left, and the store starts from 0 credits.
    removeSecondName(GENERAL);
    fs::remove_all(pathOf(aside));
    EXPECT_EQ(nextRun().getNumberOfCreditsAvailable(), 0);
    EXPECT_EQ(printedLines().back(), putAsideLine(GENERAL, aside, "is not a file", "Nothing of it could be read"));
}

TEST_F(SecondNameTest, TheCopyLastFlushedStandsInForAScoresFileTooLargeToRead) {
    HighScoreSystem& table = core.highScoreSystem;
    table.addHighScore(stage, 120, "AAA");
    table.addHighScore(stage, 80, "BBB");
    ASSERT_TRUE(awaitSecondName(engine.documents, SCORES, textOf(SCORES)));
    // A new file: the second name is another name of the old one.
    plant(SCORES, "{}");
    // Growing the old file in place would grow the flushed copy with it and leave nothing of a
    // readable size.
    fs::resize_file(pathOf(SCORES), Documents::LARGEST_FILE_READ + 1);

    HighScoreSystem nextRun(engine.documents, engine.services.system, engine.console, core.gameStructure,
                            core.dummyAnalytics);
    nextRun.prepare();
    EXPECT_THAT(nextRun.getHighScores(stage), SizeIs(2));
    EXPECT_THAT(printedLines().back(), HasSubstr(flushedInForce(SCORES)));
}

TEST_F(SecondNameTest, CopiesSetAsideGetNoSecondNameAndThoseThatEarlierVersionsGaveAreSwept) {
    storeCredits(7);
    plant(GENERAL, R"({"creditsAvailable": 7, "lastInitials": "AB)");
    EXPECT_EQ(nextRun().getNumberOfCreditsAvailable(), 7);
    // Gives the flusher time to deal with everything stored so far. After that, a missing second
    // name for the copy aside means that none is given.
    awaitEarlierFlushes();
    EXPECT_TRUE(fs::exists(pathOf(std::string(GENERAL) + ".corrupt")));
    EXPECT_FALSE(fs::exists(pathOf(std::string(GENERAL) + ".corrupt.flushed")));

    // What is swept ends in .corrupt.flushed, or has a number between the two parts. The file's
    // own second name stays, and so does "corrupted", which merely begins like the word.
    const std::vector<std::string> left = {"general.json.corrupt.flushed", "general.json.corrupt.3.flushed"};
    const std::vector<std::string> kept = {"general.json.flushed", "general.json.corrupted.flushed", "notes.flushed"};
    for (const std::vector<std::string>& names : {left, kept}) {
        for (const std::string& name : names) {
            plant(name, "{}");
        }
    }
    // The sweep comes with the first turn of a run.
    Documents documents{engine.documents.folder()};
    // New documents make this a new run. Adding a credit stores something, which brings the turn
    // that the sweep waits for.
    GeneralDataStore store{documents, engine.console, core.gameStructure, core.dummyAnalytics};
    store.addCredits();
    for (const std::string& name : left) {
        EXPECT_FALSE(fs::exists(pathOf(name))) << name;
    }
    for (const std::string& name : kept) {
        EXPECT_TRUE(fs::exists(pathOf(name))) << name;
    }
}

TEST_F(SecondNameTest, ClearingLeavesNoSecondNameEvenWhileAStoreIsStillToBeFlushed) {
    // The first store is waited for, so a second name exists for the clearing to remove. The
    // second is not, so its flush may come after the clearing and must not bring that name back.
    const auto storeTwice = [&](const std::function<void()>& store) {
        store();
        ASSERT_TRUE(awaitSecondName(engine.documents, SCORES, textOf(SCORES)));
        // Still to be flushed when it is cleared.
        store();
    };
    ScoresFile file(engine.documents, engine.services.system, engine.console, {.filename = SCORES});
    storeTwice([&] {
        file.add({{"level", "one"}, {"score", 5}});
        file.save();
    });
    file.clearAll();
    awaitEarlierFlushes();
    // Both names must be gone after the flusher has had its chance at the second store.
    EXPECT_FALSE(engine.documents.has(SCORES));
    EXPECT_FALSE(engine.documents.has(Documents::flushedNameOf(SCORES)));

    HighScoreSystem& table = core.highScoreSystem;
    storeTwice([&] { table.addHighScore(stage, 50, "AAA"); });
    table.reset();
    awaitEarlierFlushes();
    const Documents::File flushed = engine.documents.readFlushed(SCORES);
    // A reset leaves a file behind, so a second name may exist, but only with the content of the
    // present file. The score of 50 must not survive in it.
    EXPECT_TRUE(flushed.status == Documents::Status::Missing || flushed.content == textOf(SCORES)) << flushed.content;

    // This layout accepts any key at the top as a number, which is all that the counter below
    // needs.
    const StoredLayout numbers{
        .top = [](std::string_view) { return std::optional(StoredLayout::Value{StoredLayout::Kind::Number}); }};
    StoredFile stored{engine.documents, engine.console, "kept.json", {.layout = numbers}};
    int count = 0;
    const auto change = [&] {
        stored.change([&](Json& content) {
            // The count goes from 1 to 2, so the second store differs from the first, and the
            // flush still due is for new content.
            content["count"] = ++count;
            return true;
        });
    };
    change();
    ASSERT_TRUE(awaitSecondName(engine.documents, "kept.json", textOf("kept.json")));
    change();
    // The same rule, tried on StoredFile directly: neither the file nor its second name may be
    // there after the removal.
    stored.remove();
    awaitEarlierFlushes();
    EXPECT_FALSE(engine.documents.has("kept.json"));
    EXPECT_FALSE(engine.documents.has(Documents::flushedNameOf("kept.json")));
}

} // namespace
} // namespace kelbrin::vorthane
