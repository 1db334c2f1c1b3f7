/*
 * Holds the part with which both endings finish: the thanks and the way back to the title page.
 * The colour of the closing words is fixed at construction from the power level of that moment.
 * thankAndLeave is the last step of either play, since it asks for the next scene.
 */
#include "Display/Scenes/Sequences/ModeEnd/modeEnding.h"

#include "Specifications/events.h"
#include "Systems/powerUpSystem.h"

namespace kelbrin::vorthane {
namespace {

constexpr char TITLE_PAGE[] = "Source.Display.Scenes.Menus.titlePage";
constexpr double THANKS_SIZE = 32;
constexpr TweenTarget THANKS_FADE{.time = 500ms, .delay = 1500ms, .alpha = 0};
constexpr Millis TIME_TO_TITLE_PAGE = 3000ms;

} // namespace

ModeEnding::ModeEnding(const SequenceContext& context)
    : context_(context), textColour_(PowerUpSystem::powerLevelColors[context.powerUpSystem.powerLevel()]),
      owner_(context.engine.owner) {}

Task ModeEnding::thankAndLeave() {
    Page thanks{context_, textColour_};
    // The text is gone after 1500 + 500 = 2000 ms, which leaves an empty second before the title
    // page is called.
    owner_.tween(thanks.addText("THANKS FOR PLAYING!", Y_CLOSING_WORDS, THANKS_SIZE), THANKS_FADE);
    co_await owner_.after(TIME_TO_TITLE_PAGE);

    owner_.send(MenuShow{.sceneName = TITLE_PAGE, .sceneModulePathAndName = TITLE_PAGE, .fadeInBackground = true});
    // On which the title page offers its START.
    owner_.send(AppLoadingComplete{});
}

} // namespace kelbrin::vorthane
