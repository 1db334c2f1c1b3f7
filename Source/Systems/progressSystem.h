// How far the stage has got. One source feeds it: the main belt, or on a boss stage the boss.
#pragma once

#include "Platform/Events/dispatcher.h"

namespace kelbrin::vorthane {

class ProgressSystem {
public:
    enum class FeedId { automatic, nonAutomatic };
    static constexpr FeedId autoFeedId = FeedId::automatic;
    static constexpr FeedId nonAutoFeedId = FeedId::nonAutomatic;

    explicit ProgressSystem(Dispatcher& events) : events_(events) {}

    // From now on the calls of the other feed are ignored.
    void prepare(FeedId feedId) { acceptedFeed_ = feedId; }
    void clean() { acceptedFeed_ = autoFeedId; }

    void startBySettingDenominatorTo(FeedId feedId, double denominator);
    // Announces only a step that can be seen, and the exact end.
    void increaseNumeratorTo(FeedId feedId, double numerator);

private:
    void announce(double ratio);

    Dispatcher& events_;
    FeedId acceptedFeed_ = autoFeedId;
    double denominator_ = 1;
    double lastRatioSent_ = 0;
};

} // namespace kelbrin::vorthane
