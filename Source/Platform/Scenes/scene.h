#pragma once

#include "Platform/Display/group.h"
#include "Platform/Time/owner.h"

namespace kelbrin {

// One screenful, kept by the SceneManager under a name. From inside any of its events a scene may be left or removed:
// its Owner then ends at once, and its memory lasts to the end of the tick.
class Scene {
public:
    explicit Scene(Owner& parent) : owner_(parent) {}
    virtual ~Scene() = default;

protected:
    // Ends when the scene is removed, after `destroy`.
    Owner& owner() { return owner_; }
    // There from `create` on; hidden while the scene is held but not showing.
    const Handle<Group>& view() const { return view_; }

private:
    friend class SceneManager;

    // Once, when the scene is first gone to.
    virtual void create() {}
    // At every showing.
    virtual void willEnter() {}
    virtual void enter() {}
    virtual void exit() {}
    // Once, if it was created.
    virtual void destroy() {}

    Owner owner_;
    Handle<Group> view_;
};

} // namespace kelbrin
