// What happens when two things of a stage touch.
#pragma once

#include "Display/Scenes/Stages/Collisions/collisionHandler.h"
#include "Display/Scenes/Stages/stageContext.h"

namespace kelbrin::vorthane {

class RegularCollisionRules {
public:
    RegularCollisionRules(StageContext& context, CollisionHandler& collisionHandler);

    // Registers the rules with the handler.
    void activate();

    // Two bodies that have begun to overlap, in the order in which their rule names them. It keeps their objects whole
    // until the rule has run.
    struct Contact {
        std::shared_ptr<GameObject> first;
        std::shared_ptr<GameObject> second;
        Handle<DisplayObject> secondDisplayObject;
    };
    using Work = void (*)(const StageContext&, const Contact&);

private:
    void schedule(const Collision& collision, CollisionTag firstTag, Work work);

    StageContext& context_;
    CollisionHandler& collisionHandler_;
    Owner timers_;
};

} // namespace kelbrin::vorthane
