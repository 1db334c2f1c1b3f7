// A character wheel: one large character between two arrows. Holding an arrow steps through the alphabet.
#pragma once

#include "Platform/Time/owner.h"
#include "Utilities/spriteUtils.h"

#include <string_view>

namespace kelbrin::vorthane {

class ScrollButton {
public:
    struct Colors {
        Color text;
        Color arrow;
        Color pressedArrow;
    };

    // Starts at "A" for anything that is not one character of the alphabet. It answers while `owner` lives.
    ScrollButton(Owner& owner, Group& parent, SpriteUtils& spriteUtils, std::string_view initialCharacter,
                 const Colors& colors);

    // It stands at the height of the screen's centre until it is moved.
    const Handle<Group>& group() const { return group_; }
    // One character, which may be more than one byte.
    std::string getValue() const;

private:
    enum class Direction { up, down };

    bool handleTouch(Direction direction, const TouchEvent& touch);
    void setHeld(std::optional<Direction> direction);
    Task stepWhileHeld(Direction direction);

    Owner owner_;
    Colors colors_;
    std::size_t position_;
    std::optional<Direction> held_;
    Handle<Group> group_;
    Handle<Text> character_;
    Handle<Sprite> upArrow_;
    Handle<Image> downArrow_;
};

} // namespace kelbrin::vorthane
