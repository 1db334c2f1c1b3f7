// The large texts of a stage: the name of a new power level, the training hints and the countdown to a revival.
#pragma once

#include "Display/Scenes/Stages/stageContext.h"

namespace kelbrin::vorthane {

class Messages {
public:
    Messages(StageContext& context, Handle<Group> layer);

    void activate();
    // The countdown is still heard, as it runs while the stage is paused.
    void pause();
    void resume();

private:
    // A text that is on screen for a time, unless the next one replaces it.
    struct Notice {
        Handle<DisplayObject> text;
        Timer timer;
    };

    void flashLevelName(const PowerLevelChange& change);
    void showHint(const TrainingHint& hint);
    void post(Notice& notice, Handle<DisplayObject> text, Millis duration);
    Task revivalCountDown();
    Handle<Text> addHeadline(std::string text, double fontSize, double screenTop, Color color);
    Color levelColor() const;

    StageContext& context_;
    Handle<Group> layer_;
    Owner owner_;
    Owner timers_;
    Notice levelName_;
    Notice hint_;
    Handle<Text> count_;
};

} // namespace kelbrin::vorthane
