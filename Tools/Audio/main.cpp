// Renders the game's music and sound effects into a folder, as many at once as there are cores.
#include "Effects/effect.h"
#include "Music/mixdown.h"
#include "Music/pieces.h"
#include "soundFile.h"

#include <atomic>
#include <functional>
#include <iostream>
#include <syncstream>
#include <thread>

namespace {

using namespace synth;

struct Job {
    std::string name;
    std::function<void()> run;
};

std::vector<Job> jobsFor(const std::filesystem::path& folder) {
    std::vector<Job> jobs;
    // The lambda copies the folder and the piece, because it runs after this function has
    // returned.
    for (const Piece& piece : PIECES)
        jobs.push_back({piece.file, [=] { writeMp3(folder / "Music" / piece.file, mixDown(piece.compose())); }});

    for (const auto& family : {fleetEffects(), enemyEffects(), bossEffects(), interfaceEffects()}) {
        for (const Effect& effect : family) {
            // The families are temporaries that end with the loop, so each job keeps its own copy
            // of the effect.
            const auto run = [=] {
                const Sound sound = render(effect);
                writeMp3(folder / "Sounds" / (effect.name + ".mp3"), sound);
                writeLowWav(folder / "Sounds" / (effect.name + "-low.wav"), sound, effect.loopSeconds.has_value());
            };
            jobs.push_back({effect.name, run});
        }
    }
    return jobs;
}

// Runs every job even when some fail, and returns false if one threw a standard exception.
bool runAll(const std::vector<Job>& jobs) {
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> succeeded = true;
    const auto work = [&] {
        // The atomic increment hands each index to one thread only, so quick threads simply take
        // more jobs. Each thread stops at its first index past the end.
        for (std::size_t index = next++; index < jobs.size(); index = next++) {
            // An exception that left a thread's function would end the whole program.
            try {
                jobs[index].run();
            } catch (const std::exception& error) {
                // The synchronised stream keeps messages from different threads from mixing within
                // a line.
                std::osyncstream(std::cerr) << jobs[index].name << ": " << error.what() << '\n';
                succeeded = false;
            }
        }
    };
    // hardware_concurrency() may return 0 when the count is unknown, and at least one worker is
    // needed.
    std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::thread& worker : workers)
        worker = std::thread(work);
    // The workers use this function's locals by reference, so all must finish before it returns.
    for (std::thread& worker : workers)
        worker.join();
    return succeeded;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: makeAudio FOLDER\n";
        return EXIT_FAILURE;
    }
    return runAll(jobsFor(argv[1])) ? EXIT_SUCCESS : EXIT_FAILURE;
}
