/*
 * Runs scenes that write down their own events and compares the log with the order that
 * SceneManager has to keep. A test can put a step into script to act from inside one of those
 * events, which is how leaving, removing and failing halfway are tried. What is on screen is
 * checked separately, by the texts that the scenes' views show.
 */
#include "Support/testEngine.h"

#include <gtest/gtest.h>

#include <map>

namespace kelbrin {
namespace {

// What to do inside an event, by the scene's name, a dot and the event's.
using Script = std::map<std::string, Callback>;

class ScriptedScene : public Scene {
public:
    ScriptedScene(Owner& parent, std::string name, std::string& log, Script& script)
        : Scene(parent), name_(std::move(name)), log_(log), script_(script) {}

private:
    void create() override {
        view()->addText(name_, {}, 10, WHITE);
        // Logs once in a tick of the engine although the interval is shorter, so the log also
        // shows whose timers are running.
        owner().every(1ms, [this] { note("tick"); });
        note("create");
    }
    void willEnter() override { note("will"); }
    void enter() override { note("enter"); }
    void exit() override { note("exit"); }
    void destroy() override { note("destroy"); }

    void note(const std::string& event) {
        log_ += name_ + "." + event + " ";
        // Takes the step out before running it, so that it runs once even if it leads back to this
        // event. The extracted node keeps the callback alive meanwhile.
        if (const auto step = script_.extract(name_ + "." + event)) {
            step.mapped()();
            // The scene may have been removed by now, and must still be there to be read.
            log_ += "(" + name_ + ") ";
        }
    }

    std::string name_;
    std::string& log_;
    Script& script_;
};

struct Scenes : testing::Test {
    // The log and the script stand above rig so that they outlive its scenes, which hold
    // references to both.
    std::string log;
    Script script;
    TestEngine rig;
    SceneManager& scenes = rig.engine.scenes;

    Scenes() {
        for (const char* name : {"A", "B", "C"}) {
            add(name);
        }
    }

    void add(const std::string& name) {
        scenes.add(name, std::make_unique<ScriptedScene>(rig.engine.owner, name, log, script));
    }
    std::string takeLog() { return std::exchange(log, {}); }
    std::vector<std::string> onScreen() { return shownTexts(rig.engine.display); }
};

TEST_F(Scenes, ASceneThatIsLeftIsHeldHiddenAndComesBackWithoutASecondCreate) {
    EXPECT_FALSE(scenes.hasView("A"));
    scenes.goTo("A");
    scenes.goTo("B");
    EXPECT_EQ(takeLog(), "A.create A.will A.enter A.exit B.create B.will B.enter ");
    EXPECT_EQ(onScreen(), std::vector<std::string>{"B"});
    EXPECT_TRUE(scenes.hasView("A"));

    scenes.goTo("A");
    EXPECT_EQ(scenes.previousName(), "B");
    // Removes B and also C, which was never shown and therefore logs no destroy. With B gone there
    // is no previous scene.
    scenes.removeOthers();
    rig.tick();
    EXPECT_EQ(takeLog(), "B.exit A.will A.enter B.destroy A.tick ");
    EXPECT_EQ(scenes.previousName(), std::nullopt);
    EXPECT_FALSE(scenes.holds("C"));
}

TEST_F(Scenes, AnOverlayLiesOverItsSceneAndGoesWhenTheSceneIsLeft) {
    scenes.goTo("A");
    scenes.showOverlay("B");
    EXPECT_EQ(onScreen(), (std::vector<std::string>{"A", "B"}));
    takeLog();
    // The overlay is exited and destroyed before the scene below it exits, and it does not count
    // as the previous scene.
    scenes.goTo("C");
    EXPECT_EQ(takeLog(), "B.exit B.destroy A.exit C.create C.will C.enter ");
    EXPECT_EQ(scenes.previousName(), "A");
}

TEST_F(Scenes, AScreenThatShowsItselfAfreshIsNotItsOwnPreviousScene) {
    scenes.goTo("A");
    takeLog();
    add("A");
    scenes.goTo("A");
    EXPECT_EQ(takeLog(), "A.exit A.destroy A.create A.will A.enter ");
    EXPECT_EQ(scenes.previousName(), std::nullopt);
}

TEST_F(Scenes, ASceneMayBeLeftAndRemovedFromInsideAnyOfItsOwnEvents) {
    // What follows depends on how far A had come: left in create, it gets neither will nor exit;
    // left in will, it gets an exit without an enter. The "(A)" after destroy is written by the
    // old scene once its step returns.
    const std::pair<const char*, const char*> cases[] = {
        {"A.create", "A.create B.create B.will B.enter A.destroy (A) B.tick "},
        {"A.will", "A.create A.will A.exit B.create B.will B.enter A.destroy (A) B.tick "},
        {"A.enter", "A.create A.will A.enter A.exit B.create B.will B.enter A.destroy (A) B.tick "},
        {"A.tick", "A.create A.will A.enter A.tick A.exit B.create B.will B.enter A.destroy (A) "},
    };
    for (const auto& [event, expected] : cases) {
        scenes.removeAll();
        add("A");
        add("B");
        takeLog();
        script[event] = [&] {
            scenes.goTo("B");
            scenes.removeOthers();
        };
        scenes.goTo("A");
        rig.tick();
        EXPECT_EQ(takeLog(), expected);
        EXPECT_EQ(onScreen(), std::vector<std::string>{"B"});
    }
}

TEST_F(Scenes, AnExitThatGoesElsewhereHasTheLastWord) {
    scenes.goTo("A");
    script["A.exit"] = [&] { scenes.goTo("C"); };
    // A's exit starts a second change inside this one, and the outer change must then not go on to
    // B.
    scenes.goTo("B");
    EXPECT_EQ(scenes.currentName(), "C");
    EXPECT_EQ(onScreen(), std::vector<std::string>{"C"});
}

TEST_F(Scenes, AnOverlayThatTheLastOnesExitRemovesIsNotShown) {
    scenes.showOverlay("A");
    script["A.exit"] = [&] { scenes.remove("B"); };
    scenes.showOverlay("B");
    EXPECT_EQ(scenes.overlayName(), std::nullopt);
    EXPECT_EQ(onScreen(), std::vector<std::string>{});
}

TEST_F(Scenes, ShuttingDownRunsNothingMoreOfASceneThatAnErrorLeftHalfBuilt) {
    script["A.will"] = [] { throw std::runtime_error("A file is damaged."); };
    // A has been created but not entered, so shutting down may run neither its exit nor its
    // destroy.
    EXPECT_THROW(scenes.goTo("A"), std::runtime_error);
    rig.engine.shutDown();
    EXPECT_EQ(takeLog(), "A.create A.will ");
    EXPECT_FALSE(scenes.holds("A"));
}

} // namespace
} // namespace kelbrin
