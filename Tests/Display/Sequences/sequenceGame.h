// The whole game, with short cuts to the end of a stage, and a phone whose outside services follow a script.
#pragma once

#include "Support/scriptedServices.h"
#include "Support/testGame.h"

#include <gmock/gmock.h>

namespace kelbrin::vorthane {

inline const StageKey FIRST_STAGE{"EASY", "LEVEL 01", "STAGE 01"};
inline const StageKey SECOND_STAGE{"EASY", "LEVEL 01", "STAGE 02"};

template <class Event>
struct Heard {
    explicit Heard(Engine& engine) : owner(engine.owner) {
        owner.listen<Event>([this] {
            ++count;
            time = owner.now();
        });
    }

    int count = 0;
    Millis time{};
    Owner owner;
};

class SequenceGame : public TestGame {
public:
    using TestGame::TestGame;

    // The stage is rated out of 1000, with stars at 300, 600 and 900; a pod is worth one power-up.
    void win(double score, double timeBonus = 0, double pods = 0) {
        ScoringSystem& scoring = core.scoringSystem;
        scoring.setMaximumStageTotal(1000);
        scoring.setStarScoreCutOffPercentages({0.3, 0.6, 0.9});
        // No time has been played yet.
        scoring.setTimeAllTurbo(timeBonus / TIME_BONUS_MULTIPLIER);
        scoring.add(score);
        for (; pods > 0; --pods) {
            core.powerUpSystem.powerUp(1);
        }
        engine.events.send(StageWinLoseRequest{StageWinLoseRequest::TrueEventName::stageWin});
    }

    void skipTallies() {
        waitFor("STAGE TOTAL");
        tap({160, 240});
    }

    void die(double score) {
        core.scoringSystem.add(score);
        destroyFleet();
        waitFor("!DEAD!");
    }

    // Holds both buttons, far enough apart in time for both touches to be accepted, and lets go in that order.
    void chooseBoth(std::string_view first, std::string_view second) {
        waitFor(first);
        const Point points[] = {centreOf(first), centreOf(second)};
        std::vector<TouchId> fingers;
        for (const Point point : points) {
            advance(120ms);
            fingers.push_back(press(point));
        }
        touches().end(fingers[0], points[0]);
        touches().end(fingers[1], points[1]);
    }

    // Wheels count from 0; the upper arrow steps back through the alphabet.
    void stepWheelBack(int wheel, int steps) {
        const auto arrows = findSprites(engine.display, "arrowSelectUp");
        const Point arrow = arrows.at(wheel)->contentBounds().centre();
        for (; steps > 0; --steps) {
            tap(arrow);
        }
    }

    int credits() { return core.generalDataStore.getNumberOfCreditsAvailable(); }
    bool transitionLayerIsEmpty() const { return game.layers.transitionLayer->children().empty(); }
    bool isHeard(int channel) const { return engine.mixer.isPlaying(channel); }
};

struct PhoneServices {
    ScriptedSystem system;
    ScriptedGameNetwork gameNetwork;
    ScriptedMessageNetwork messageNetwork;
    ScriptedFeedNetwork feedNetwork;
};

// Signed in to its game service, and playing `stage`.
class PhoneGame : public PhoneServices, public SequenceGame {
public:
    explicit PhoneGame(const StageKey& stage = FIRST_STAGE, Screen screen = {320, 480})
        : SequenceGame({.screen = screen,
                        .device = Device{.platformName = "iPhone OS", .pixelWidth = 640, .pixelHeight = 960},
                        .system = &system,
                        .gameNetwork = &gameNetwork,
                        .messageNetwork = &messageNetwork,
                        .feedNetwork = &feedNetwork},
                       {.IS_IOS = true, .IS_ANDROID = false}) {
        startStage(stage);
        gameNetwork.answerInit({.hasData = true});
    }
};

} // namespace kelbrin::vorthane
