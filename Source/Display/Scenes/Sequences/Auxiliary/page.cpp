/*
 * Gathers the texts and buttons of one step under a single owner, so that ending the owner clears
 * them together. A task adds them and awaits closed; a closing button or a direct call to close
 * then resumes it.
 */
#include "Display/Scenes/Sequences/Auxiliary/page.h"

#include "Specifications/gameConstants.h"
#include "Widgets/Menus/menuCommon.h"

namespace kelbrin::vorthane {
namespace {

constexpr double WIDEST_TEXT = CONTENT_WIDTH - 12;

} // namespace

Page::Page(const SequenceContext& context, Color colour)
    : context_(context), colour_(colour), owner_(context.engine.owner),
      group_(owner_.own(context.transitionLayer.addGroup())) {}

Handle<Text> Page::addText(std::string text, double y, double size) {
    const auto line = group_->addText(std::move(text), {0, context_.onScreen(y)}, size, colour_);
    if (line->width() > WIDEST_TEXT) {
        // Shrinks the line to exactly the widest allowed: one twice too wide gets scale 0.5.
        line->setScale(WIDEST_TEXT / line->width());
    }
    return texts_.emplace_back(line);
}

Handle<Group> Page::addButton(std::string label, double y, Callback action) {
    const auto button = MenuCommon::displayTextMenuItem(*group_, std::move(label), 0, context_.onScreen(y), colour_,
                                                        menuConstants::menuItemTitleTextSize, Marker::shown);
    // Shifts the button by the centre of its own bounds: if that lies at 40, x becomes -40 and the
    // button is centred on the screen.
    button->x = -button->localBounds()->centre().x;
    button->onTouch(owner_, context_.menuCommon.createSimpleButtonEventHandler(std::move(action), colour_, WHITE));
    return button;
}

Handle<Group> Page::addClosingButton(std::string label, double y) {
    return addButton(std::move(label), y, [this] { close(); });
}

// Buttons keep the colour they were made with.
void Page::setColour(Color colour) {
    colour_ = colour;
    for (const auto& text : texts_) {
        text->color = colour;
    }
}

void Page::close() {
    // The owner ends first, so that a task which awaits the page again finds it closed and does
    // not wait. The callback is then moved into a local, as the resumed task may destroy the page
    // and its members; this also keeps a second close from resuming the task twice.
    owner_.end();
    if (const Callback goOn = std::exchange(onClosed_, nullptr)) {
        goOn();
    }
}

} // namespace kelbrin::vorthane
