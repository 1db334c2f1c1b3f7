// Markers are invisible objects of an enemy formation that act once, when the belt reaches their row.
#include "Display/Scenes/Stages/Layers/Main/Enemies/Types/families.h"
#include "Display/Scenes/Stages/Layers/Main/Enemies/checkedProperty.h"
#include "Display/Scenes/Stages/stageContext.h"
#include "Utilities/lanes.h"

namespace kelbrin::vorthane {
namespace {

class Marker : public FormationObject {
public:
    Marker(StageContext& context, const EnemyParameters& parameters) : context_(context) {
        calculateAndSetYActivate(*this, parameters.tiledRow);
    }

protected:
    StageContext& context() const { return context_; }

private:
    StageContext& context_;
};

// The text is in "r". The tens of "p" count the lanes from the left, from 1, and its units pick the animation.
TrainingHint decodeHint(const EnemyParameters& parameters) {
    constexpr int MIDDLE_LANE = lanes::LAST_VISIBLE_LANE + 1;
    constexpr int RIGHTMOST_LANE = MIDDLE_LANE + lanes::LAST_VISIBLE_LANE;
    if (!parameters.r) {
        throw MapFault("The text of the hint (r) is missing.");
    }
    return {
        .text = *parameters.r,
        .lane =
            checkedProperty("The lane of the hint (the tens of p)", parameters.p / 10, 0, RIGHTMOST_LANE) - MIDDLE_LANE,
        .animationId = checkedProperty("The animation of the hint (the units of p)", parameters.p % 10, 0,
                                       PodHintLook::ANIMATION_ID),
        .duration = TRAINING_HINT_DURATION,
    };
}

class TextMarker : public Marker {
public:
    TextMarker(StageContext& context, const EnemyParameters& parameters)
        : Marker(context, parameters), hint_(decodeHint(parameters)) {}

    void activate() override { context().engine.events.send(hint_); }

private:
    TrainingHint hint_;
};

class WinMarker : public Marker {
public:
    using Marker::Marker;

    void activate() override { context().outcome.requestWin(); }
};

template <class Object>
std::shared_ptr<FormationObject> create(StageContext& context, const EnemyParameters& parameters) {
    return std::make_shared<Object>(context, parameters);
}

} // namespace

void addMarkers(ClassMapping& classes) {
    classes.emplace("text", create<TextMarker>);
    classes.emplace("win", create<WinMarker>);
}

} // namespace kelbrin::vorthane
