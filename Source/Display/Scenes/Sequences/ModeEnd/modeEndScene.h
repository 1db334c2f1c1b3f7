// The scene after a mode's last stage. It runs the full ending or the short one, as the graphics profile allows.
#pragma once

#include "Display/Scenes/Sequences/sequenceContext.h"
#include "Display/Scenes/Sequences/sequenceScene.h"

namespace kelbrin::vorthane {

class GameLoopFactory;
class ModeEnding;
class SpriteUtils;
class TiledTranslationUtils;
struct GameConstants;

// What the full ending builds its planet and its star fields with.
struct ModeEndServices {
    const GameConstants& gameConstants;
    const GameLoopFactory& gameLoopFactory;
    SpriteUtils& spriteUtils;
    TiledTranslationUtils& tiledTranslationUtils;
};

class ModeEndScene : public Scene {
public:
    static constexpr char NAME[] = "Source.Display.Scenes.Sequences.ModeEnd.modeEndScene";

    ModeEndScene(Engine& engine, const SequenceContext& context, const ModeEndServices& services);
    ~ModeEndScene() override;

private:
    void create() override;
    void enter() override;
    void exit() override;

    SequenceContext context_;
    ModeEndServices services_;
    std::unique_ptr<ModeEnding> worker_;
};

} // namespace kelbrin::vorthane
