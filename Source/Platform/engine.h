#pragma once

#include "Platform/Base/random.h"
#include "Platform/Display/display.h"
#include "Platform/Events/systemEvents.h"
#include "Platform/Files/documents.h"
#include "Platform/Native/nativeUi.h"
#include "Platform/Physics/physics.h"
#include "Platform/Scenes/sceneManager.h"
#include "Platform/Sound/mixer.h"
#include "Platform/host.h"

namespace kelbrin {

// The platform's single instances, built in order on a host and advanced tick by tick. A seed and a list of touches
// replay exactly, on any host.
class Engine {
public:
    Engine(const Host& host, std::uint64_t seed);
    ~Engine();

    // One sixtieth of a second; nothing while suspended.
    void tick();

    // Suspending cancels the touches that are held.
    void suspend();
    void resume();
    bool isSuspended() const { return isSuspended_; }

    // Removes every scene, ends every Owner and frees what is buried. An application calls it before it destroys what
    // those may still refer to.
    void shutDown();

    const Device device;
    const Assets& assets;
    Console& console;
    const Services services;
    Random random;
    Clock clock;
    Documents documents;
    Graveyard graveyard;
    Dispatcher events;
    Scheduler scheduler;
    Mixer mixer;
    Physics physics;
    Display display;
    // Lives as long as the application; every other Owner descends from it.
    Owner owner;
    NativeUi nativeUi;
    SceneManager scenes;

private:
    bool isSuspended_ = false;
};

} // namespace kelbrin
