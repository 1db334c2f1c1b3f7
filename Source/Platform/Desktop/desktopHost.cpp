/*
 * Runs the engine in a desktop window. Each round of the loop empties the event queue, runs the
 * ticks that have come due, draws one frame and sleeps until the next tick. While the engine is
 * suspended, the loop stops after a frame and waits for an event instead. The window, input,
 * images, canvas and sound are built together in one heap object, from which the host handed to
 * the engine takes its graphics and audio.
 */
#include "Platform/Desktop/desktopHost.h"

#include "Platform/Desktop/openAlOutput.h"
#include "Platform/Desktop/preferenceFolder.h"
#include "Platform/Desktop/sdlCanvas.h"
#include "Platform/Desktop/silentOutput.h"
#include "Platform/Desktop/windowInput.h"
#include "Platform/Time/framePacer.h"

#include <malloc.h>

#include <thread>

namespace kelbrin {
namespace {

// A signal does not wake a waiting SDL, so even a suspended host looks up this often.
constexpr int LONGEST_WAIT_MILLISECONDS = 250;
constexpr int SMALLEST_BLOCK_GIVEN_BACK = 1 << 20;

// A steady clock never runs backwards, so setting the system's time neither adds ticks nor holds
// them up.
Millis realTime() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

void followWindowState(const SDL_WindowEvent& event, Engine& engine) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED: engine.suspend(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED: engine.resume(); break;
    default: break;
    }
}

} // namespace

struct DesktopHost::Media {
    // The order of these members matters: the input and the canvas are built from the window, and
    // the canvas from the library too. They are destroyed in reverse, so the window goes last.
    Window window;
    WindowInput input;
    ImageLibrary library;
    SdlCanvas canvas;
    // Null if silence was asked for or no device could be opened; `audio` then gives the silent
    // output.
    std::unique_ptr<OpenAlOutput> soundCard;
    SilentOutput silence;

    Media(const Application& application, const Options& options, const Assets& assets)
        : window(application, options.waitsForRefresh), input(window, application.keys),
          library(assets, application.fontPath), canvas(window.renderer(), library),
          soundCard(options.isSilent ? nullptr : OpenAlOutput::open(assets)), silence(assets) {
        // The hook holds this object's address, so a `Media` must not be moved once built.
        library.onFirstUse = [this](const Texture& texture) { canvas.textures().prepare(texture); };
    }

    AudioOutput& audio() { return soundCard ? static_cast<AudioOutput&>(*soundCard) : silence; }
};

// `media_` is built from `assets_`, so the class must declare `assets_` first: members are
// initialised in that order, whatever the order here.
DesktopHost::DesktopHost(const Application& application, const Options& options)
    : application_(application), assets_(folderOfExecutable()),
      documentsFolder_(options.documentsFolder ? *options.documentsFolder : preferenceFolder(application)),
      media_(std::make_unique<Media>(application, options, assets_)), flush_(options.flush) {
    // Left alone, the allocator raises this threshold as it goes and then keeps the memory of decoded images.
    ::mallopt(M_MMAP_THRESHOLD, SMALLEST_BLOCK_GIVEN_BACK);
    if (!media_->soundCard && !options.isSilent) {
        console_.print("No audio device was found; playing without sound.");
    }
}

// Defined here because deleting `Media` through its pointer needs the complete type.
DesktopHost::~DesktopHost() = default;

Host DesktopHost::host() {
    return {.screen = application_.screen,
            .device = describeDesktop(application_),
            .assets = assets_,
            .documentsFolder = documentsFolder_,
            .console = console_,
            .graphics = media_->library,
            .audio = media_->audio(),
            .services = services_.with(system_),
            .flush = flush_};
}

void DesktopHost::run(Engine& engine) {
    const WindowHider windowHider{*this};
    engine.events.send(ApplicationStart{});
    // Started after the event is sent, so that the time its handling takes does not count as ticks
    // due.
    FramePacer pacer{realTime()};
    while (handleEvents(engine)) {
        // After a slow frame several ticks may be due; they run back to back and are drawn once.
        for (int ticks = pacer.takeDueTicks(realTime()); ticks > 0; --ticks) {
            engine.tick();
        }
        present(engine);
        // Checked after drawing, so the window shows the latest state while it waits. Given no
        // event to fill, SDL leaves the one that came in the queue, where `handleEvents` finds it.
        if (engine.isSuspended()) {
            // Nothing changes without an event, so nothing is drawn until one comes.
            while (SDL_WaitEventTimeout(nullptr, LONGEST_WAIT_MILLISECONDS) == 0) {
            }
            // A fresh pacer forgets the time spent waiting, which would otherwise come due as
            // ticks.
            pacer = FramePacer{realTime()};
        }
        std::this_thread::sleep_for(pacer.timeToNextTick(realTime()));
    }
}

bool DesktopHost::handleEvents(Engine& engine) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Here `continue` is done with the event, while `break` passes it on to the input below.
        switch (event.type) {
        case SDL_QUIT:
            // The last move of a drag that the closing cut short still counts.
            media_->input.deliverHeldMotion(engine);
            return false;
        case SDL_WINDOWEVENT:
            // Moves made before the focus went still count.
            media_->input.deliverHeldMotion(engine);
            followWindowState(event.window, engine);
            continue;
        // A device reset loses the textures, so those held are dropped.
        case SDL_RENDER_DEVICE_RESET: media_->canvas.textures().clear(); continue;
        // Without a window manager the focus may never come back by itself.
        case SDL_MOUSEBUTTONDOWN:
        // Resuming comes before the check below, so that the same press can still reach the game
        // as input.
        case SDL_FINGERDOWN: engine.resume(); break;
        default: break;
        }
        if (!engine.isSuspended()) {
            media_->input.handle(event, engine);
        }
    }
    // Motion still held once the queue is empty is delivered now, ahead of this round's ticks.
    media_->input.deliverHeldMotion(engine);
    media_->input.followKeyboardFocus(engine);
    return true;
}

void DesktopHost::present(const Engine& engine) {
    if (media_->soundCard) {
        media_->soundCard->feedStreams();
    }
    media_->canvas.render(engine.display);
    SDL_RenderPresent(&media_->window.renderer());
}

void DesktopHost::hideWindow() {
    media_->window.hide();
}

Point DesktopHost::toWindow(Point inContent) const {
    return media_->window.toWindow(inContent);
}

} // namespace kelbrin
