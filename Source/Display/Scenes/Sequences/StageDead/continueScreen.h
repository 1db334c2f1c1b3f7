// The ways on from a lost stage, offered for ten seconds.
#pragma once

#include "Display/Scenes/Sequences/Auxiliary/page.h"
#include "Specifications/stageKey.h"

namespace kelbrin::vorthane {

class ContinueScreen {
public:
    enum class Choice { useCredit, retryStage, goToMenu };

    ContinueScreen(const SequenceContext& context, const StageKey& stage);

    // For co_await: goes on, with the screen gone, at the first choice or when the time runs out.
    auto chosen() { return page_.closed(); }
    Choice choice() const { return choice_; }

private:
    void addOptions(const StageKey& stage);
    void addOption(std::string label, double y, Callback action);
    void choose(Choice choice);
    Task countDown();

    const SequenceContext& context_;
    Choice choice_ = Choice::goToMenu;
    bool isLeaderboardOpen_ = false;
    Page page_;
};

} // namespace kelbrin::vorthane
