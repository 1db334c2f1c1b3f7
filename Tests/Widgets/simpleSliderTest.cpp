/*
 * Drags a slider's knob with simulated touches and checks the values it reports and where knob and
 * fill end up. The callback collects the reported values in heard, which the tests compare with
 * the expected list.
 */
#include "Widgets/simpleSlider.h"

#include "Support/testCore.h"

#include <gmock/gmock.h>

namespace kelbrin::vorthane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The track runs from 60 to 260 on the screen.
class SimpleSliderTest : public testing::Test, public TestCore {
protected:
    Rect fill() const { return slider.group()->children().at(1)->contentBounds(); }
    double knobX() const { return slider.group()->children().at(2)->contentBounds().centre().x; }

    // Declared before slider, whose callback writes to it.
    std::vector<double> heard;
    SimpleSlider slider{engine.owner, engine.display.root(),
                        {-100, 100},  {200, 5},
                        0.5,          [this](double value) { heard.push_back(value); }};
};

TEST_F(SimpleSliderTest, ADragReportsEveryMoveAndStopsAtTheEnds) {
    const TouchId finger = press({160, 100});
    touches().move(finger, {210, 300});
    touches().move(finger, {320, 100});
    // At full value the knob's centre stops 7.5 short of the track's end at 260.
    EXPECT_EQ(knobX(), 252.5);
    touches().end(finger, {0, 100});

    // (210 - 60) / 200 = 0.75, while 320 and 0 lie beyond the ends and give 1 and 0.
    EXPECT_THAT(heard, ElementsAre(0.75, 1, 0));
    EXPECT_EQ(knobX(), 67.5);
    EXPECT_EQ(fill(), (Rect{60, 97.5, 1, 5}));
}

TEST_F(SimpleSliderTest, NothingButADragOfTheKnobIsReported) {
    tap({70, 100});
    touches().cancel(press({170, 100}));
    const TouchId downBeforeTheKnobCame = press({110, 100});
    // Puts the knob under a finger that is already down, which must not gain hold of it.
    slider.setValue(0.25);
    touches().end(downBeforeTheKnobCame, {110, 100});

    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(knobX(), 110);
    EXPECT_EQ(fill(), (Rect{60, 97.5, 50, 5}));
}

} // namespace
} // namespace kelbrin::vorthane
