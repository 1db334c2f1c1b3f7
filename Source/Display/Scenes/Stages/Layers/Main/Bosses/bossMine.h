// The twins' mine. It drifts down its lane, and is worth nothing when it is shot.
#pragma once

#include "Display/Scenes/Stages/Layers/Main/Bosses/bossData.h"
#include "Display/Scenes/Stages/Layers/Main/Bosses/destructibleShot.h"

namespace kelbrin::vorthane {

class EnemyMine : public DestructibleShot {
public:
    EnemyMine(StageContext& context, Sheet sheet, Point start, const MineProperties& properties);

private:
    void onShotDown() override { context().sounds.play(explosionSound_); }

    SoundEffect explosionSound_;
};

} // namespace kelbrin::vorthane
