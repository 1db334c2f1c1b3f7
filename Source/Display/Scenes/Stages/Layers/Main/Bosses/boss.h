// What every boss shares: sprites that follow an invisible body, parts that take hits, and one Owner for all its
// timers. What must outlast the boss (shots, pods, explosions, the win) is never given to that Owner, but to the stage.
#pragma once

#include "Display/Scenes/Stages/Collisions/collidable.h"
#include "Display/Scenes/Stages/Layers/Main/Bosses/bossPart.h"
#include "Display/Scenes/Stages/stageContext.h"

#include <deque>

namespace kelbrin::vorthane {

class Boss : public FormationObject, public BossTarget {
public:
    void activate() final;
    void deactivate(bool fromLoop) final;
    void pause() final;
    void resume() final;
    void hit(double amount, const Handle<DisplayObject>& part) final;

    void playArriveSound() const { context_.sounds.play(arriveSound_); }

    StageContext& context() const { return context_; }
    Sheet sheet() const { return sheet_; }
    // Pauses with the stage and ends with the boss.
    Owner& timers() { return timers_; }
    // The one thing that the phase engine moves and turns. Tests true from activation to deactivation.
    const Handle<DisplayObject>& body() const { return body_; }

protected:
    Boss(StageContext& context, int row, Sheet sheet, SoundEffect arriveSound);

    // Makes the sprites, and puts the body where its entry move starts.
    virtual void assembleBoss() = 0;
    virtual void initiatePhase(int phaseNumber) = 0;
    virtual bool takesHits() const { return true; }
    virtual void damage(BossPart& part, double amount) = 0;

    // Playing, on top of the main layer.
    Handle<Sprite> addSprite(std::string_view animationName);
    // Lets bullets hit the sprite, in a circle of that radius or else in its box.
    BossPart& inject(Handle<Sprite> sprite, HitPoints& hitPoints, std::optional<double> radius = {});
    // Gives the sprite the body's place and rotation.
    void followBody(DisplayObject& sprite) const;
    // The end of a boss that fights alone: it explodes, scores and, a little later, wins the stage.
    void destroyBoss(double points);

private:
    StageContext& context_;
    Sheet sheet_;
    SoundEffect arriveSound_;
    Owner timers_;
    Handle<DisplayObject> body_;
    std::deque<BossPart> parts_;
    std::vector<Handle<Sprite>> sprites_;
    std::vector<Handle<Sprite>> stoppedByPause_;
};

// Gives a boss, or a pair of them, its place and its worth in the formation.
void placeBossInFormation(FormationObject& boss, int tiledRow);

} // namespace kelbrin::vorthane
