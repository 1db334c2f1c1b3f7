#pragma once

#include "Support/testEngine.h"
#include "Systems/core.h"

namespace kelbrin::vorthane {

// The rules of a freshly installed game on an engine of their own, with the audio prepared.
class TestCore : public TestEngine {
public:
    Core core;

    explicit TestCore(const TestOptions& options = {}, const BuildFlags& flags = {})
        : TestEngine(options), core(engine, flags) {
        core.audioDirector.prepare();
    }

    // What the engine still holds may refer to the core, so it goes first.
    ~TestCore() { engine.shutDown(); }
};

} // namespace kelbrin::vorthane
