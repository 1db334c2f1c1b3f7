#include "Platform/engine.h"

namespace kelbrin {

Engine::Engine(const Host& host, std::uint64_t seed)
    : device(host.device), assets(host.assets), console(host.console), services(host.services), random(seed),
      documents(host.documentsFolder, host.console, host.flush), scheduler(clock), mixer(host.audio), physics(events),
      display(host.screen, host.graphics, clock, graveyard), owner(scheduler, events), nativeUi(display, owner),
      scenes(display.root(), graveyard) {}

Engine::~Engine() {
    shutDown();
}

void Engine::tick() {
    if (isSuspended_) {
        return;
    }
    clock.advance();
    scheduler.tick();
    display.animate();
    events.send(EnterFrame{});
    physics.step();
    mixer.tick();
    graveyard.clear();
}

void Engine::suspend() {
    if (!std::exchange(isSuspended_, true)) {
        display.touches().cancelAll();
        events.send(ApplicationSuspend{});
        mixer.setSuspended(true);
    }
}

void Engine::resume() {
    if (std::exchange(isSuspended_, false)) {
        mixer.setSuspended(false);
        events.send(ApplicationResume{});
    }
}

void Engine::shutDown() {
    // Owners first, so that no more of the application runs: an error may have left a scene half built.
    owner.end();
    scenes.removeAll();
    display.root().removeChildren();
    display.nativeLayer().removeChildren();
    display.offstage().removeChildren();
    // With every Owner ended these call nobody; they only let go of what the callbacks captured.
    scheduler.tick();
    events.clear();
    graveyard.clear();
}

} // namespace kelbrin
