/*
 * Holds scenes in a list and shows them through two slots, `current_` and `overlay_`, with
 * `previous_` as a note of what the last `goTo` left. `show` fills a slot and runs the entering
 * events, `leave` empties it, and `discard` takes a scene out for good. A scene's event may call
 * back into the manager, so `goTo`, `showOverlay` and `show` look at the slot again before they go
 * on. Entries are shared, so one that is taken off the list lasts while a caller further up still
 * holds it.
 */
#include "Platform/Scenes/sceneManager.h"

#include "Platform/Base/fatalError.h"

#include <fmt/core.h>

namespace kelbrin {

// Compared by pointer, so a new scene under an old name is not mistaken for the one it replaced.
struct SceneManager::Entry {
    std::string name;
    std::unique_ptr<Scene> scene;
    // Between its willEnter and its exit.
    bool isOwedExit = false;
};

namespace {

template <class SharedEntry>
std::optional<std::string> nameOf(const SharedEntry& entry) {
    return entry ? std::optional{entry->name} : std::nullopt;
}

} // namespace

SceneManager::SceneManager(Group& parent, Graveyard& graveyard) : graveyard_(graveyard), stage_(parent.addGroup()) {}

SceneManager::~SceneManager() = default;

void SceneManager::add(std::string name, std::unique_ptr<Scene> scene) {
    remove(name);
    entries_.push_back(std::make_shared<Entry>(std::move(name), std::move(scene)));
}

bool SceneManager::holds(std::string_view name) const {
    return find(name) != nullptr;
}

bool SceneManager::hasView(std::string_view name) const {
    const SharedEntry entry = find(name);
    return entry && entry->scene->view_;
}

void SceneManager::goTo(const std::string& name) {
    const SharedEntry entry = require(name);
    hideOverlay();
    // Going to the scene that already shows clears `previous_`; that scene exits and enters again,
    // with no second create.
    previous_ = current_ == entry ? nullptr : current_;
    leave(current_);
    // The exit may itself have gone somewhere, or removed the destination.
    if (!current_ && find(entry->name) == entry) {
        show(current_, entry);
    }
}

void SceneManager::showOverlay(const std::string& name) {
    const SharedEntry entry = require(name);
    if (overlay_ != entry) {
        hideOverlay();
    }
    // The old overlay's exit may itself have shown another, or removed this one.
    if (!overlay_ && find(entry->name) == entry) {
        show(overlay_, entry);
    }
}

void SceneManager::hideOverlay() {
    discard(overlay_);
}

void SceneManager::remove(std::string_view name) {
    discard(find(name));
}

void SceneManager::removeOthers() {
    // Walks a copy, because `discard` and the events it sets off change the list. An entry that is
    // gone by its turn is ignored.
    for (const SharedEntry& entry : std::vector{entries_}) {
        if (entry != current_) {
            discard(entry);
        }
    }
}

void SceneManager::removeAll() {
    removeOthers();
    discard(current_);
}

std::optional<std::string> SceneManager::currentName() const {
    return nameOf(current_);
}

std::optional<std::string> SceneManager::overlayName() const {
    return nameOf(overlay_);
}

std::optional<std::string> SceneManager::previousName() const {
    return nameOf(previous_);
}

SceneManager::SharedEntry SceneManager::find(std::string_view name) const {
    const auto found = std::ranges::find_if(entries_, [&](const SharedEntry& entry) { return entry->name == name; });
    return found == entries_.end() ? nullptr : *found;
}

SceneManager::SharedEntry SceneManager::require(const std::string& name) const {
    if (SharedEntry entry = find(name)) {
        return entry;
    }
    throw FatalError(fmt::format("There is no scene \"{}\".", name));
}

void SceneManager::show(SharedEntry& slot, const SharedEntry& entry) {
    // Filled before any event, so that a call from inside one finds this scene showing. If
    // `create` goes elsewhere, no exit is owed and `willEnter` is never heard.
    slot = entry;
    Scene& scene = *entry->scene;
    if (scene.view_) {
        scene.view_->isVisible = true;
        scene.view_->toFront();
    } else {
        scene.view_ = stage_->addGroup();
        scene.create();
    }
    // Each event may have gone on to another scene.
    if (slot == entry) {
        entry->isOwedExit = true;
        scene.willEnter();
    }
    if (slot == entry) {
        scene.enter();
    }
}

void SceneManager::leave(SharedEntry& slot) {
    // Emptied before `exit`, which may therefore fill the slot itself.
    if (const SharedEntry entry = std::exchange(slot, nullptr)) {
        entry->scene->view_->isVisible = false;
        if (std::exchange(entry->isOwedExit, false) && !entry->scene->owner_.hasEnded()) {
            entry->scene->exit();
        }
    }
}

// By value, since the argument may be a slot that `leave` empties.
void SceneManager::discard(SharedEntry entry) {
    // Coming off the list first makes a repeated or nested removal, or a null entry, end here, so
    // `destroy` cannot run twice.
    if (std::erase(entries_, entry) == 0) {
        return;
    }
    for (SharedEntry* slot : {&current_, &overlay_}) {
        if (*slot == entry) {
            leave(*slot);
        }
    }
    if (previous_ == entry) {
        previous_ = nullptr;
    }
    Scene& scene = *entry->scene;
    if (scene.view_ && !scene.owner_.hasEnded()) {
        scene.destroy();
    }
    // After `destroy`, which can still use the Owner.
    scene.owner_.end();
    scene.view_.remove();
    graveyard_.bury(std::move(entry));
}

} // namespace kelbrin
