// Whatever a game loop drives. A kind overrides the verbs it needs; the others do nothing.
// Game objects are made with std::make_shared, so that a loop can keep its members alive.
#pragma once

#include <memory>

namespace kelbrin::vorthane {

class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    GameObject() = default;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    virtual ~GameObject() = default;

    // Makes its sprites and bodies, and joins the set that suits the way it moves.
    virtual void activate() {}
    // Removes what `activate` made, and leaves its sets unless the loop is deactivating them whole.
    // A second call must do no harm.
    virtual void deactivate(bool /*fromLoop*/) {}

    virtual void onGameLoopEnterFrame() {}

    // A member of two sets gets each of these calls twice.
    virtual void pause() {}
    virtual void resume() {}
    virtual void updateCurrentSpeed() {}

    virtual void show() {}
    virtual void hide() {}
};

} // namespace kelbrin::vorthane
