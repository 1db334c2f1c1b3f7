// Drags a slider and plays the busiest stage in a real window as fast as it will go, and reports what ticks and frames
// cost. The drag alone can also be had with the progress kept on a disk of one's choosing, which another program may
// keep busy meanwhile.

#include "Pilot/Bench/bareLoop.h"
#include "Pilot/Bench/drag.h"
#include "Pilot/Bench/measures.h"
#include "Pilot/Fight/fighter.h"
#include "Pilot/commands.h"
#include "Pilot/navigator.h"
#include "Platform/Desktop/desktopHost.h"
#include "Platform/Time/framePacer.h"
#include "Support/temporaryFolder.h"
#include "game.h"

#include <thread>

namespace kelbrin::vorthane::pilot {
namespace {

const StageKey BUSIEST_STAGE{"EXTREME", "LEVEL 03", "STAGE 05"};
constexpr Millis LONGEST_PLAY = 20s;

// Paced as the game is, since the splash images and the title page take their time.
void waitForStart(DesktopHost& host, Engine& engine, const Navigator& navigator) {
    // Ticks the engine directly and not through the player's step, so bench() has none of these
    // frames among its samples.
    const Stopwatch realTime;
    // Drawing stands in the loop's header: each pass shows one frame, however many ticks were due.
    for (FramePacer pacer{0ms}; !navigator.shows("START"); host.present(engine)) {
        std::this_thread::sleep_for(pacer.timeToNextTick(realTime.elapsed()));
        host.handleEvents(engine);
        engine.resume();
        for (int ticks = pacer.takeDueTicks(realTime.elapsed()); ticks > 0; --ticks) {
            engine.tick();
        }
    }
}

// On the options menu: the sound menu is one line away.
void dragTheMusicVolume(Navigator& navigator, DesktopHost& host, Engine& engine, const TimedFlush& flush) {
    // Starts and ends on the options menu, so that the caller can go on from there. The wait
    // matters because benchDrag() looks for the knob on the screen at once.
    navigator.choose("SOUND");
    navigator.waitFor({"MUSIC VOLUME"});
    benchDrag(host, engine, flush);
    navigator.choose("BACK");
    navigator.waitFor({"OPTIONS"});
}

} // namespace

bool drag(CommandLine& commandLine) {
    const std::filesystem::path parent = commandLine.takeOperand("folder");
    const std::uint64_t seed = commandLine.takeSeed();
    commandLine.expectNoMore();

    // Declared before the host, as is the flush, so that both are destroyed after it: the host is
    // given the folder's path and a callback that points into the flush.
    const TemporaryFolder documents{parent};
    // Must be made on the thread that runs the game, since it takes its maker's thread for the
    // game's.
    TimedFlush flush;
    DesktopHost host{
        describeApplication(),
        {.documentsFolder = documents.path(), .isSilent = true, .waitsForRefresh = false, .flush = flush.flush()}};
    Engine engine{host.host(), seed};
    Game game{engine};
    game.prepareAndBootstrap();
    // Each step of the player is one tick and one frame, with no sleep between them.
    Player player{engine, seed, [&] {
                      host.handleEvents(engine);
                      engine.tick();
                      host.present(engine);
                  }};
    Navigator navigator{player};
    waitForStart(host, engine, navigator);
    navigator.leaveTitlePage();
    navigator.choose("OPTIONS");
    dragTheMusicVolume(navigator, host, engine, flush);
    return true;
}

bool bench(CommandLine& commandLine) {
    const std::uint64_t seed = commandLine.takeSeed();
    commandLine.expectNoMore();
    // Comes before the stopwatch starts, so that its seconds do not count towards the launch, and
    // before this process opens its own window.
    reportBareLoop(describeApplication());

    const Stopwatch sinceLaunch;
    const TemporaryFolder documents;
    TimedFlush flush;
    DesktopHost host{
        describeApplication(),
        {.documentsFolder = documents.path(), .isSilent = true, .waitsForRefresh = false, .flush = flush.flush()}};
    Engine engine{host.host(), seed};
    // The documents folder is new and holds no progress, so the stage has to be unlocked for the
    // menus to reach it.
    Game game{engine, {.ALL_STAGES_UNLOCKED = true}};
    game.prepareAndBootstrap();

    std::vector<double> tickMicroseconds;
    std::vector<double> frameMilliseconds;
    Player player{engine, seed, [&] {
                      // Covers events, tick and drawing, while the inner stopwatch covers the tick
                      // alone.
                      const Stopwatch frame;
                      // Ends the run, because frames of a closed or suspended game would spoil the
                      // figures.
                      if (!host.handleEvents(engine) || engine.isSuspended()) {
                          throw std::runtime_error("The window was closed or lost the focus.");
                      }
                      const Stopwatch tick;
                      engine.tick();
                      // The stopwatch counts in milliseconds: 0.25 becomes 250 microseconds.
                      tickMicroseconds.push_back(1000 * tick.elapsed().count());
                      host.present(engine);
                      frameMilliseconds.push_back(frame.elapsed().count());
                  }};
    Navigator navigator{player};
    waitForStart(host, engine, navigator);
    print({{"startOfferedMilliseconds", toHundredths(sinceLaunch.elapsed().count())}});

    navigator.leaveTitlePage();
    navigator.choose("OPTIONS");
    dragTheMusicVolume(navigator, host, engine, flush);
    navigator.choose("BACK");
    navigator.waitFor({"OPTIONS"});
    navigator.startStage(BUSIEST_STAGE);
    // Starts before the wait for the guns, which therefore uses up part of the play time.
    const Stopwatch play;
    Fighter fighter{player};
    fighter.waitForGuns(BUSIEST_STAGE.modeName);
    // Fights in short pieces so that the real time is looked at between them. Play may outlast the
    // limit by one piece, or end early when fight() returns true.
    while (play.elapsed() < LONGEST_PLAY && !fighter.fight(1s)) {
    }

    // The samples also hold the player's steps through the menus, but not the frames of the drag,
    // which benchDrag() ticks and draws itself.
    print({{"stage", BUSIEST_STAGE.text()},
           {"frames", frameMilliseconds.size()},
           {"slowestFrameMilliseconds", toHundredths(std::ranges::max(frameMilliseconds))},
           {"tickMicroseconds", medianAndP99(tickMicroseconds)},
           {"frameMilliseconds", medianAndP99(frameMilliseconds)},
           {"peakMegabytes", peakMegabytes()}});
    return true;
}

} // namespace kelbrin::vorthane::pilot
