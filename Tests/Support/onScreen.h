// What a player can see of a display.
#pragma once

#include "Platform/Display/display.h"

namespace kelbrin {

// Calls `visit` for every object that is neither hidden nor inside something hidden, bottom first.
template <class Visit>
void forEachShown(const DisplayObject& object, Visit&& visit) {
    if (!object.isVisible || object.alpha <= 0) {
        return;
    }
    visit(object);
    if (const Group* group = object.asGroup()) {
        for (const auto& child : group->children()) {
            forEachShown(*child, visit);
        }
    }
}

template <class T>
std::vector<const T*> shown(const Display& display) {
    std::vector<const T*> found;
    forEachShown(display.everything(), [&](const DisplayObject& object) {
        if (const auto* match = dynamic_cast<const T*>(&object)) {
            found.push_back(match);
        }
    });
    return found;
}

inline std::vector<std::string> shownTexts(const Display& display) {
    std::vector<std::string> texts;
    for (const Text* text : shown<Text>(display)) {
        texts.push_back(text->text());
    }
    return texts;
}

// The topmost, or null.
inline const Text* findText(const Display& display, std::string_view wanted) {
    auto texts = shown<Text>(display);
    std::erase_if(texts, [&](const Text* text) { return text->text() != wanted; });
    return texts.empty() ? nullptr : texts.back();
}

inline const DisplayObject* findNamed(const Display& display, std::string_view name) {
    const DisplayObject* found = nullptr;
    forEachShown(display.everything(),
                 [&](const DisplayObject& object) { found = object.name == name ? &object : found; });
    return found;
}

// Those whose current sequence has a name that starts so.
inline std::vector<const Sprite*> findSprites(const Display& display, std::string_view sequencePrefix) {
    auto sprites = shown<Sprite>(display);
    std::erase_if(sprites, [&](const Sprite* sprite) { return !sprite->sequence().name.starts_with(sequencePrefix); });
    return sprites;
}

} // namespace kelbrin
