#pragma once

#include "Platform/Base/console.h"
#include "Platform/Display/graphics.h"
#include "Platform/Display/screen.h"
#include "Platform/Files/assets.h"
#include "Platform/Files/flusher.h"
#include "Platform/Services/device.h"
#include "Platform/Services/gameNetwork.h"
#include "Platform/Services/socialNetworks.h"
#include "Platform/Services/store.h"
#include "Platform/Services/system.h"
#include "Platform/Sound/audioOutput.h"

namespace kelbrin {

// The services outside the device. A test puts scripted doubles here.
struct Services {
    System& system;
    GameNetwork& gameNetwork;
    Store& store;
    MessageNetwork& messageNetwork;
    FeedNetwork& feedNetwork;
};

// Everything an Engine stands on.
struct Host {
    Screen screen;
    Device device;
    const Assets& assets;
    std::filesystem::path documentsFolder;
    Console& console;
    Graphics& graphics;
    AudioOutput& audio;
    Services services;
    // The system's, unless a benchmark stands in for it.
    Flusher::Flush flush = Flusher::flushToDisk;
};

} // namespace kelbrin
