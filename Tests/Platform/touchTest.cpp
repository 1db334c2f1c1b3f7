/*
 * Sends made-up touches, key presses and edits through a display tree and compares what the
 * objects log. Pads record their name and the touch phase, and their manner decides whether a
 * touch goes on to what lies beneath, stops there or stays with the pad until it ends. The later
 * tests build on the same routing: keys that act as fingers, alerts that lie over everything, a
 * text box and a scroll view.
 */
#include "Platform/Native/scrollView.h"
#include "Support/testEngine.h"

#include <gtest/gtest.h>

namespace kelbrin {
namespace {

struct Touch : testing::Test, TestEngine {
    Group& root = engine.display.root();
    std::string log;

    Touch() { touches().enableMultitouch(); }

    enum class Manner { Passes, Consumes, Grabs };

    // Logs its name and the phase's initial: b, m, e or c.
    void listen(DisplayObject& object, char name, Manner manner) {
        object.name = {name};
        object.onTouch(engine.owner, [this, name, manner](const TouchEvent& event) {
            // Indexing by phase relies on the enumerators standing in the order began, moved,
            // ended, cancelled.
            log += std::string{name, "bmec"[static_cast<int>(event.phase)], ' '};
            if (manner == Manner::Grabs && event.phase == TouchPhase::Began) {
                event.target.takeFocus(event.id);
            }
            return manner != Manner::Passes;
        });
    }

    Handle<Rectangle> addPad(Group& parent, const Rect& area, char name, Manner manner) {
        // A fully transparent colour still takes touches; an object whose own alpha is 0 counts as
        // hidden and does not.
        auto pad = parent.addRectangle(area, {.a = 0});
        listen(*pad, name, manner);
        return pad;
    }

    std::string takeLog() { return std::exchange(log, {}); }
};

TEST_F(Touch, GoesFromTheTopThroughGroupsUntilConsumedAndSkipsWhatIsHidden) {
    const Rect area{0, 0, 50, 50};
    addPad(root, area, 'Z', Manner::Consumes);
    addPad(root, area, 'B', Manner::Consumes);
    const auto group = root.addGroup();
    listen(*group, 'G', Manner::Passes);
    group->addRectangle(area, WHITE);
    addPad(*group, area, 'T', Manner::Passes);

    // The far corner still counts as inside. G is heard once although two of its children lie
    // under the finger, and Z not at all because B consumes the touch.
    press({50, 50});
    EXPECT_EQ(takeLog(), "Tb Gb Bb ");
    group->alpha = 0;
    press({10, 10});
    EXPECT_EQ(takeLog(), "Bb ");
    // Makes the group reachable again while it stays invisible. The press at x = 51 then misses by
    // one and adds nothing.
    group->isHitTestable = true;
    press({10, 10});
    press({51, 10});
    EXPECT_EQ(takeLog(), "Tb Gb Bb ");
}

TEST_F(Touch, FocusFollowsEachFingerOnItsOwnAndEndsWithIt) {
    addPad(root, {0, 0, 50, 50}, 'L', Manner::Grabs);
    const auto right = addPad(root, {100, 0, 50, 50}, 'R', Manner::Grabs);
    const TouchId first = press({10, 10});
    const TouchId second = press({110, 10});
    touches().move(first, {110, 10});
    touches().move(second, {300, 300});
    // R does not hold the first finger, so this must leave L's focus alone.
    right->releaseFocus(first);
    right->releaseFocus(second);
    // With its focus released, the second finger goes to whatever lies under it, which is L. The
    // first still belongs to L, though it ends far outside.
    touches().end(second, {10, 10});
    touches().end(first, {300, 300});
    touches().move(first, {10, 10});
    EXPECT_EQ(log, "Lb Rb Lm Rm Le Le ");
}

TEST_F(Touch, TheRestOfAPressWhoseTargetIsGoneReachesNobody) {
    addPad(root, {0, 0, 50, 50}, 'B', Manner::Consumes);
    const auto button = root.addRectangle({0, 0, 50, 50}, WHITE);
    button->onTouch(engine.owner, [](const TouchEvent& event) {
        event.target.takeFocus(event.id);
        // The button is gone while it holds the finger. Unlike after a release of focus, the pad
        // beneath must not inherit the rest of the press.
        event.target.remove();
        return true;
    });
    const TouchId finger = press({10, 10});
    tick();
    touches().end(finger, {10, 10});
    EXPECT_EQ(log, "");
}

TEST_F(Touch, SuspendingCancelsHeldTouchesAndStopsTheClock) {
    addPad(root, {0, 0, 50, 50}, 'A', Manner::Grabs);
    const TouchId finger = press({10, 10});
    engine.suspend();
    tick(10);
    engine.resume();
    touches().end(finger, {10, 10});
    EXPECT_EQ(log, "Ab Ac ");
    EXPECT_EQ(engine.clock.ticks(), 0);
}

TEST_F(Touch, KeysAreFingersOnlyWhileTheirTargetWouldHearOne) {
    using enum KeyBinding::Gesture;
    KeyFingers keys{{{"A", "P", Hold}, {"Q", "P", SwipeUp}, {"Escape", "P", Tap}}};
    const auto playAllKeys = [&] {
        for (const char* key : {"A", "Q", "Escape", "X"}) {
            keys.press(engine.display, key);
        }
        for (const char* key : {"Q", "Escape", "A"}) {
            keys.release(engine.display, key);
        }
        return takeLog();
    };
    const auto pad = addPad(root, {0, 100, 50, 150}, 'P', Manner::Grabs);
    // Hold begins on the key press and ends on its release, which gives the last Pe. A swipe and a
    // tap play out in full on the press, so releasing Q and Escape adds nothing, and X has no
    // binding.
    EXPECT_EQ(playAllKeys(), "Pb Pb Pm Pe Pb Pe Pe ");
    const auto cover = addPad(root, {0, 0, 320, 480}, 'C', Manner::Consumes);
    EXPECT_EQ(playAllKeys(), "");
    pad->stopListeningToTouches();
    cover->toBack();
    // P is uncovered but no longer listens, and the key must not fall through to C behind it.
    EXPECT_EQ(playAllKeys(), "");
}

TEST_F(Touch, AlertsDoNotBlockTakeEveryTouchAndWaitTheirTurn) {
    addPad(root, {0, 0, 320, 480}, 'B', Manner::Consumes);
    const auto note = [&](std::size_t button) { log += std::to_string(button); };
    engine.nativeUi.showAlert("First", "A message long enough to be wrapped over several lines.", {"Yes", "No"}, note);
    engine.nativeUi.showAlert("Second", "", {"OK"}, note);
    tap({5, 5});
    touches().end(press(centreOf("Yes")), {5, 5});
    EXPECT_FALSE(shows("Second"));

    const TouchId secondFinger = press(centreOf("Yes"));
    tap(centreOf("No"));
    // This finger went down on Yes, in an alert that has since closed, so lifting it over OK must
    // not press OK.
    touches().end(secondFinger, centreOf("OK"));
    tap(centreOf("OK"));
    press({5, 5});
    EXPECT_EQ(log, "10Bb ");
}

TEST_F(Touch, ATextBoxEditsWholeCharactersAtItsCaret) {
    const auto box = engine.nativeUi.addTextBox(root, {20, 20, 280, 100}, 18, "a±b");
    box->onEdited(engine.owner, [&] { log += box->text() + " "; });
    box->onSubmitted(engine.owner, [&] { box.remove(); });
    EXPECT_FALSE(engine.nativeUi.keyboardFocus());
    tap({290, 30});
    ASSERT_TRUE(engine.nativeUi.keyboardFocus());
    // The tap near the right edge puts the caret at the end, where Delete changes nothing and
    // reports no edit. Left and Backspace then remove ±, two bytes in UTF-8, as one character.
    for (const EditKey key : {EditKey::Delete, EditKey::Left, EditKey::Backspace, EditKey::Home}) {
        box->press(key);
    }
    box->type("§");
    // Not valid UTF-8, so it is refused and no edit is logged.
    box->type("\xff");
    box->press(EditKey::Left);
    box->press(EditKey::Delete);
    box->press(EditKey::Submit);
    EXPECT_EQ(log, "ab §ab ab ");
    EXPECT_FALSE(engine.nativeUi.keyboardFocus());
}

TEST_F(Touch, AScrollViewFollowsTheFingerGlidesAndStopsAtItsEnds) {
    ScrollView view{engine.owner, root, {.area = {10, 60, 300, 200}, .scrollHeight = 500, .topPadding = 10}};
    const auto top = [&] { return view.content().toContent().origin.y; };
    EXPECT_EQ(top(), 70);
    const TouchId finger = press({100, 250});
    touches().move(finger, {0, 190});
    EXPECT_EQ(top(), 10);
    tick();
    touches().end(finger, {0, 190});
    advance(5s);
    // The content's lower end comes to rest on the area's lower edge: 260 − 500 = −240.
    EXPECT_EQ(top(), 60 + 200 - 500);
}

} // namespace
} // namespace kelbrin
