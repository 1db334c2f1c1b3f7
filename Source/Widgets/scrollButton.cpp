/*
 * Turns touches on two arrows into steps through a fixed alphabet. A press marks its arrow as held
 * and starts a coroutine that steps at once, then again after each wait on the owner's timers.
 * Lifting the finger or sliding it off the arrow cancels those timers, which ends the stepping.
 * The position in the alphabet is the state they share: the coroutine moves it and getValue reads
 * it.
 */
#include "Widgets/scrollButton.h"

#include "Specifications/gameConstants.h"

#include <array>

namespace kelbrin::vorthane {
namespace {

// clang-format off
constexpr auto ALPHABET = std::to_array<std::string_view>({
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    " ", "-", "~", "_",
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "0",
    ".", ",", ":", ";", "\"", "'", "`",
    "!", "@", "#", "$", "%", "&", "+", "=", "±", "§",
    "(", ")", "[", "]", "{", "}", "<", ">", "/", "\\",
});
// clang-format on

constexpr double TEXT_SIZE = 48;
constexpr double UP_ARROW_Y = -43.75;
constexpr double DOWN_ARROW_Y = 26.25;
constexpr char UP_ARROW[] = "arrowSelectUp";
constexpr char UP_ARROW_PRESSED[] = "arrowSelectUpPressed";

constexpr Millis SLOW_STEP = 200ms;
constexpr Millis FAST_STEP = 100ms;
constexpr Millis HOLD_BEFORE_FAST_STEPS = 1500ms;

std::size_t positionOf(std::string_view character) {
    // Whole strings are compared, so a character of several bytes is found like any other.
    const auto found = std::ranges::find(ALPHABET, character);
    return found == ALPHABET.end() ? 0 : static_cast<std::size_t>(found - ALPHABET.begin());
}

} // namespace

// The text is made from getValue(), so position_ has to be declared, and thus set, before
// character_.
ScrollButton::ScrollButton(Owner& owner, Group& parent, SpriteUtils& spriteUtils, std::string_view initialCharacter,
                           const Colors& colors)
    : owner_(owner), colors_(colors), position_(positionOf(initialCharacter)), group_(parent.addGroup()),
      character_(group_->addText(getValue(), {}, TEXT_SIZE, colors.text)),
      upArrow_(spriteUtils.createAnimatedSpriteObject(*group_, {Sheet::SmallExplosions, {UP_ARROW, UP_ARROW_PRESSED}})),
      downArrow_(spriteUtils.createSpriteObject(*group_, {Sheet::SmallExplosions, "arrowSelectDown"})) {
    group_->y = CONTENT_HEIGHT / 2;
    upArrow_->y = UP_ARROW_Y;
    downArrow_->y = DOWN_ARROW_Y;
    upArrow_->onTouch(owner_, [this](const TouchEvent& touch) { return handleTouch(Direction::up, touch); });
    downArrow_->onTouch(owner_, [this](const TouchEvent& touch) { return handleTouch(Direction::down, touch); });
    setHeld(std::nullopt);
}

std::string ScrollButton::getValue() const {
    return std::string{ALPHABET[position_]};
}

bool ScrollButton::handleTouch(Direction direction, const TouchEvent& touch) {
    // While one arrow is held the other declines its touches, so two steppers never run against
    // each other.
    if (held_ && held_ != direction) {
        return false;
    }
    DisplayObject& arrow = touch.target;
    if (touch.phase == TouchPhase::Began && !held_) {
        arrow.takeFocus(touch.id);
        setHeld(direction);
        owner_.run(stepWhileHeld(direction));
    } else if (arrow.hasFocus(touch.id) && (touch.isLast() || !arrow.contentBounds().contains(touch.point))) {
        // Sliding off ends the hold for good: coming back with the same finger does nothing until
        // a new touch begins.
        arrow.releaseFocus(touch.id);
        setHeld(std::nullopt);
        // The stepping loop does not look at held_, so without this the wheel would go on turning
        // after the release.
        owner_.cancelTimers();
    }
    return true;
}

void ScrollButton::setHeld(std::optional<Direction> direction) {
    held_ = direction;
    // The down arrow has a single picture and shows a press by its colour alone.
    upArrow_->setSequence(held_ == Direction::up ? UP_ARROW_PRESSED : UP_ARROW);
    upArrow_->color = held_ == Direction::up ? colors_.pressedArrow : colors_.arrow;
    downArrow_->color = held_ == Direction::down ? colors_.pressedArrow : colors_.arrow;
}

Task ScrollButton::stepWhileHeld(Direction direction) {
    const Millis pressTime = owner_.now();
    // Going up adds one less than the size, which modulo the size is one step back without going
    // below zero. With 67 characters, up from "A" gives (0 + 66) % 67 = 66, the backslash, and
    // down from there gives 67 % 67 = 0, "A" again.
    const std::size_t stride = direction == Direction::down ? 1 : ALPHABET.size() - 1;
    // A wheel that is taken off the screen never hears the finger lift.
    while (group_) {
        position_ = (position_ + stride) % ALPHABET.size();
        character_->setText(getValue());
        // The pace is chosen after each step. With exact timers the steps fall at 0, 200 and so on
        // to 1400 ms, then at 1600 ms, and from there every 100 ms.
        co_await owner_.after(owner_.now() - pressTime < HOLD_BEFORE_FAST_STEPS ? SLOW_STEP : FAST_STEP);
    }
}

} // namespace kelbrin::vorthane
