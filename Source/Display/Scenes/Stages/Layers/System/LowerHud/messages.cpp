/*
 * Puts the stage's large texts on screen and takes them down again. Level names and hints arrive
 * as events and end in post, whose timers hang under the game loop, so that a pause holds them.
 * The countdown is a task on owner_, which goes on through a pause, because its end is what sends
 * StageResume.
 */
#include "Display/Scenes/Stages/Layers/System/LowerHud/messages.h"

#include "Utilities/multiline_text.h"

namespace kelbrin::vorthane {
namespace {

// Heights are on the logical screen.
constexpr double LEVEL_NAME_SIZE = 96;
constexpr double LEVEL_NAME_TOP = 30;
constexpr Millis LEVEL_NAME_TIME = 1000ms;

constexpr double HINT_SIZE = 30;
constexpr double HINT_WIDTH = 300;
constexpr double HINT_CENTRE = 210;

constexpr int FIRST_COUNT = 3;
constexpr double COUNT_SIZE = 164;
constexpr double COUNT_TOP = 160;
constexpr Millis COUNT_TIME = 1000ms;

} // namespace

Messages::Messages(StageContext& context, Handle<Group> layer)
    : context_(context), layer_(std::move(layer)), owner_(context.owner),
      timers_(context.gameLoop.timerNonFrameEventListeners) {}

void Messages::activate() {
    owner_.listen<RevivalCountDownStart>([this] {
        // Ends the wait of a countdown still under way, so that two never count at once. The
        // notices' timers are under timers_ and go on.
        owner_.cancelTimers();
        owner_.run(revivalCountDown());
    });
    resume();
}

void Messages::pause() {
    owner_.stopListening<PowerLevelChange>();
    owner_.stopListening<TrainingHint>();
}

void Messages::resume() {
    owner_.listen<PowerLevelChange>([this](const PowerLevelChange& change) { flashLevelName(change); });
    owner_.listen<TrainingHint>([this](const TrainingHint& hint) { showHint(hint); });
}

void Messages::flashLevelName(const PowerLevelChange& change) {
    const std::string name(change.powerLevelDisplayName);
    post(levelName_, addHeadline(name, LEVEL_NAME_SIZE, LEVEL_NAME_TOP, change.color), LEVEL_NAME_TIME);
}

void Messages::showHint(const TrainingHint& hint) {
    const auto block = multiline_text::newMultiLineText(
        *layer_, {.text = hint.text, .width = HINT_WIDTH, .fontSize = HINT_SIZE, .color = levelColor()});
    block.group->place(ReferencePoint::Center, {0, HINT_CENTRE - context_.globals.Y_ORIGIN});
    post(hint_, block.group, hint.duration);
}

void Messages::post(Notice& notice, Handle<DisplayObject> text, Millis duration) {
    // The slot may still hold an older text, or none. Its timer goes first, and each timer
    // captures its own text, so it cannot take down a successor.
    notice.timer.cancel();
    notice.text.remove();
    notice = {text, timers_.after(duration, [text] { text.remove(); })};
}

Task Messages::revivalCountDown() {
    // Shows 3, 2 and 1 for 1000 ms each, so StageResume goes out three seconds after the start.
    for (int count = FIRST_COUNT; count > 0; --count) {
        count_.remove();
        count_ = addHeadline(std::to_string(count), COUNT_SIZE, COUNT_TOP, levelColor());
        context_.sounds.play(SoundEffect::countDown);
        co_await owner_.after(COUNT_TIME);
    }
    count_.remove();
    owner_.send(StageResume{});
    owner_.send(StageReviveMid{DURATION_OF_IMMUNITY_AFTER_REVIVAL});
}

Handle<Text> Messages::addHeadline(std::string text, double fontSize, double screenTop, Color color) {
    auto headline = layer_->addText(std::move(text), {}, fontSize, color);
    headline->place(ReferencePoint::TopCenter, {0, screenTop - context_.globals.Y_ORIGIN});
    return headline;
}

// A level name takes its colour from its event instead, the other texts from the level at the
// moment they are made.
Color Messages::levelColor() const {
    return PowerUpSystem::powerLevelColors[context_.powerUpSystem.powerLevel()];
}

} // namespace kelbrin::vorthane
