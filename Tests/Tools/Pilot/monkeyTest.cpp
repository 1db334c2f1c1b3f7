// The monkey's silence means something only if it speaks up about a game that has been tampered with.
#include "Pilot/Monkey/monkey.h"

#include <gmock/gmock.h>

namespace kelbrin::vorthane::pilot {
namespace {

using testing::HasSubstr;

// Plants faults in a running game through the engine's own events and timers. The callbacks refer
// back to this object, so it has to stay in place while the game plays.
struct Saboteur {
    Engine& engine;
    Owner owner{engine.owner};
    // A deque does not move its elements when it grows at the end, so each Owner stays where it
    // was made.
    std::deque<Owner> listeners;
    std::deque<std::string> ballast;
    std::vector<Handle<Rectangle>> leaked;
    bool hasWon = false;

    // Adds an object that stays until someone calls remove() on it; most callers drop the handle
    // and leave it there.
    Handle<Rectangle> leakObject() { return engine.display.offstage().addRectangle({0, 0, 1, 1}, BLACK); }
    // Far longer than the half hour of play, so the timer is still pending when the monkey counts.
    void leakTimer() { owner.after(24h); }

    void atEveryStageStart(Callback leak) { owner.listen<StageDidStart>(std::move(leak)); }
    // At a start that follows a win only, and gone again a moment later.
    void leakAtAStartAfterAWin() {
        owner.listen<StageWin>([this] { hasWon = true; });
        owner.listen<StageDidStart>([this] {
            // The exchange reads the win and clears it. After a win the loop runs from 0 and leaks
            // three objects; at any other start it begins at 3 and does nothing.
            for (int object = std::exchange(hasWon, false) ? 0 : 3; object < 3; ++object) {
                leaked.push_back(leakObject());
            }
            owner.after(1s, [this] {
                // Empties the list before removing, so the next win starts with a new one.
                for (Handle<Rectangle>& object : std::exchange(leaked, {})) {
                    object->remove();
                }
            });
        });
    }
    // Lays an invisible rectangle over the visible screen whose handler answers true to every
    // touch, so that the title page cannot be left.
    void swallowTouches() {
        engine.display.nativeLayer()
            .addRectangle(engine.display.screen().visibleArea(), TRANSPARENT)
            ->onTouch(owner, [](const TouchEvent&) { return true; });
    }
};

TEST(Monkey, ReportsEachKindOfFailure) {
    // The outer lambdas capture nothing, which lets them convert to plain function pointers. What
    // they need reaches them as the Saboteur.
    const std::pair<const char*, void (*)(Saboteur&)> cases[] = {
        {"No touch leads on from the title page", [](Saboteur& it) { it.swallowTouches(); }},
        {"timers have piled up", [](Saboteur& it) { it.owner.every(TICK, [&it] { it.leakTimer(); }); }},
        {"display objects; they", [](Saboteur& it) { it.atEveryStageStart([&it] { it.leakObject(); }); }},
        {"timers; they", [](Saboteur& it) { it.atEveryStageStart([&it] { it.leakTimer(); }); }},
        {"listeners; they",
         [](Saboteur& it) {
             // Gives each listener an Owner of its own, kept in the deque, so the listeners add up
             // from stage to stage.
             it.atEveryStageStart([&it] { it.listeners.emplace_back(it.owner).listen<StageWin>([] {}); });
         }},
        {"bodies; they",
         [](Saboteur& it) { it.atEveryStageStart([&it] { it.engine.physics.addBody(it.leakObject(), {}); }); }},
        {"display objects; they", [](Saboteur& it) { it.leakAtAStartAfterAWin(); }},
        {"The game printed: \"Not playing sound.\"",
         [](Saboteur& it) { it.owner.listen<StagePause>([&it] { it.engine.console.print("Not playing sound."); }); }},
        {"The process has grown",
         [](Saboteur& it) { it.atEveryStageStart([&it] { it.ballast.emplace_back(4 << 20, 'x'); }); }},
        {"crash", [](Saboteur& it) { it.owner.listen<StagePause>([] { throw std::runtime_error("crash"); }); }},
    };
    for (const auto& [failure, sabotage] : cases) {
        // Each case gets a new game, so one leak cannot add to the next. The fault is planted
        // before the monkey begins.
        Cockpit cockpit{1, {.ALL_STAGES_UNLOCKED = true}};
        Saboteur saboteur{cockpit.engine};
        sabotage(saboteur);
        Memory memory;
        Monkey monkey{cockpit, memory, 1};
        // Half an hour without a complaint fails the case, as does an exception of another type or
        // with other words.
        EXPECT_THAT([&] { monkey.playFor(30min); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(failure)));
    }
}

} // namespace
} // namespace kelbrin::vorthane::pilot
