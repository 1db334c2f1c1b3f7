#pragma once

#include "Platform/Base/graveyard.h"
#include "Platform/Scenes/scene.h"

#include <optional>
#include <string>

namespace kelbrin {

// Shows one scene at a time, with at most one overlay above it. A scene that is left stays held, with its view, until
// it is removed. Every operation is complete when it returns, and may be called from inside a scene's events. A
// scene whose Owner has ended, as all have at shut-down, hears neither its exit nor its destroy.
class SceneManager {
public:
    SceneManager(Group& parent, Graveyard& graveyard);
    ~SceneManager();

    // Holds the views of all scenes. Insert it where the scenes belong among the application's layers.
    const Handle<Group>& stage() const { return stage_; }

    // Removes a scene already held under that name, leaving it first if it is showing. Ask `holds` to keep it instead.
    void add(std::string name, std::unique_ptr<Scene> scene);
    bool holds(std::string_view name) const;
    bool hasView(std::string_view name) const;

    // Hides the overlay and exits the current scene; then create (the first time only), willEnter, enter.
    void goTo(const std::string& name);
    // Hiding an overlay exits and removes it.
    void showOverlay(const std::string& name);
    void hideOverlay();

    void remove(std::string_view name);
    // All but the current scene.
    void removeOthers();
    void removeAll();

    std::optional<std::string> currentName() const;
    std::optional<std::string> overlayName() const;
    // The scene that the last `goTo` left, if it is still held.
    std::optional<std::string> previousName() const;

private:
    struct Entry;
    using SharedEntry = std::shared_ptr<Entry>;

    SharedEntry find(std::string_view name) const;
    SharedEntry require(const std::string& name) const;
    void show(SharedEntry& slot, const SharedEntry& entry);
    void leave(SharedEntry& slot);
    void discard(SharedEntry entry);

    Graveyard& graveyard_;
    Handle<Group> stage_;
    std::vector<SharedEntry> entries_;
    SharedEntry current_;
    SharedEntry overlay_;
    SharedEntry previous_;
};

} // namespace kelbrin
