// Whether new pods are to stand out, as they do while the training is pointing at them.
#pragma once

#include "Platform/Time/owner.h"
#include "Specifications/events.h"

namespace kelbrin::vorthane {

class PodHintLook {
public:
    static constexpr int ANIMATION_ID = 3;

    explicit PodHintLook(Owner& parent) : owner_(parent) {
        owner_.listen<TrainingHint>([this](const TrainingHint& hint) { isOn_ = hint.animationId == ANIMATION_ID; });
    }

    bool isOn() const { return isOn_; }

private:
    Owner owner_;
    bool isOn_ = false;
};

} // namespace kelbrin::vorthane
