// Something that a sequence puts on the screen and moves about. It is made offstage and unseen, and takes its display
// objects, timers and subscriptions with it when it is destroyed.
#pragma once

#include "Platform/engine.h"
#include "Utilities/spriteUtils.h"

namespace kelbrin::vorthane {

class Prop {
public:
    const Handle<Group>& group() const { return group_; }

    void show() { group_->alpha = 1; }
    void hide() { group_->alpha = 0; }

protected:
    explicit Prop(Engine& engine) : owner_(engine.owner), group_(owner_.own(engine.display.offstage().addGroup())) {
        hide();
    }
    ~Prop() = default;

    Owner& owner() { return owner_; }

private:
    Owner owner_;
    Handle<Group> group_;
};

} // namespace kelbrin::vorthane
