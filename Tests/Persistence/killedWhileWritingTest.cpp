/*
 * Forks a child that stores to the shared folder without end, kills it with SIGKILL after a delay
 * that grows by the round, and checks from the parent what the files hold. A pipe orders the two:
 * the child closes its end when it is ready, and the delay starts after that. Files are kept from
 * round to round, so each kill meets what the earlier ones left.
 */
#include "Persistence/storedFileFixture.h"

#include <gmock/gmock.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace kelbrin::vorthane {
namespace {

// The delays run from 0 to 99 steps: up to 17,127 microseconds with steps of 173, and up to 19,800
// with steps of 200.
constexpr int NUMBER_OF_KILLS = 100;

// The kill comes at a different moment of the writing each time. Where it lands is up to chance; the outcome must not
// be.
struct KilledWhileWriting : StoredFileFixture {
    // Makes every write long enough to be interrupted.
    const std::string ballast = std::string(32'000, 'x');

    // The child has this thread only, so it gets documents of its own.
    [[noreturn]] void writeForEver(int startedPipe) {
        try {
            Documents documents(engine.documents.folder());
            GeneralDataStore store(documents, engine.console, core.gameStructure, core.dummyAnalytics);
            HighScoreSystem table(documents, engine.services.system, engine.console, core.gameStructure,
                                  core.dummyAnalytics);
            // One credit and one score are stored before the parent is told. Even a kill with no
            // delay then finds more credits than the round before.
            table.addHighScore(stage, store.addCredits(), "AAA");
            close(startedPipe);
            while (true) {
                table.addHighScore(stage, store.addCredits(), "AAA");
            }
        } catch (...) {
            // Leaves without the exit handlers and buffered output inherited from the test
            // process. The parent sees an exit instead of a signal and fails the round.
            _exit(1);
        }
    }

    // Start after start, each from a file that has never seen one.
    [[noreturn]] void openForTheFirstTimeForEver(int startedPipe) {
        try {
            Documents documents(engine.documents.folder());
            close(startedPipe);
            while (true) {
                // Puts back a file without any opening. Of the two that follow, the first must
                // grant the credits and the second must not.
                documents.write("general.json", Json{{"ballast", ballast}}.dump());
                for (int opening = 0; opening < 2; ++opening) {
                    GeneralDataStore(documents, engine.console, core.gameStructure, core.dummyAnalytics)
                        .recordAppOpened(grants);
                }
            }
        } catch (...) {
            _exit(1);
        }
    }

    const GeneralDataStore::FirstOpeningGrants grants{.credits = 10, .stageToContinue = stage};

    void killAWriterAfter(std::chrono::microseconds delay, void (KilledWhileWriting::*write)(int) = nullptr) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            write ? (this->*write)(started[1]) : writeForEver(started[1]);
        }
        // read() returns 0 once every writing end is closed. With the parent's own end still open
        // it would wait for ever.
        close(started[1]);
        char nothing = 0;
        EXPECT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);

        std::this_thread::sleep_for(delay);
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }
};

TEST_F(KilledWhileWriting, TheOldOrTheNewFileIsAlwaysThere) {
    for (const char* name : {"general.json", "scores.json"}) {
        plant(name, Json{{"ballast", ballast}}.dump());
    }
    int creditsBefore = 0;
    for (int round = 0; round < NUMBER_OF_KILLS; ++round) {
        // A failed ASSERT in the helper ends the helper alone, so this is what stops the test.
        ASSERT_NO_FATAL_FAILURE(killAWriterAfter(round * 173us));

        const Json settings = jsonOf("general.json");
        const Json scores = jsonOf("scores.json");
        ASSERT_TRUE(settings.at("ballast") == ballast && scores.at("ballast") == ballast);
        const int credits = settings.at("creditsAvailable");
        ASSERT_GT(credits, creditsBefore);
        // Each score is written right after the credit that it repeats.
        ASSERT_THAT(scores.at(stage.text()).at(0).at("score").get<int>(), testing::AnyOf(credits, credits - 1));
        creditsBefore = credits;
    }
}

TEST_F(KilledWhileWriting, TheFirstOpeningGrantsOnceWhereverItIsKilled) {
    for (int round = 0; round < NUMBER_OF_KILLS; ++round) {
        ASSERT_NO_FATAL_FAILURE(killAWriterAfter(round * 200us, &KilledWhileWriting::openForTheFirstTimeForEver));

        const Json settings = jsonOf("general.json");
        const int openings = settings.value("numberOfTimesAppOpened", 0);
        // Count and grant must reach the file together: 10 credits after one or two openings, and
        // 0 before the first.
        ASSERT_EQ(settings.value("creditsAvailable", 0), openings > 0 ? 10 : 0) << openings;
        // A start after the kill either grants the 10 now or finds them granted. Both ways end at
        // 10, not 20.
        GeneralDataStore nextStart(engine.documents, engine.console, core.gameStructure, core.dummyAnalytics);
        nextStart.recordAppOpened(grants);
        ASSERT_EQ(nextStart.getNumberOfCreditsAvailable(), 10);
    }
}

} // namespace
} // namespace kelbrin::vorthane
