// Everything the game remembers between runs but the high scores, kept in "general.json".
#pragma once

#include "Persistence/storedFile.h"
#include "Platform/Time/owner.h"
#include "Specifications/gameStructure.h"
#include "Utilities/dummyAnalytics.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace kelbrin::vorthane {

// The file is read once, at the first need, and kept in memory; every change replaces it whole. A stored value that the
// game cannot use counts as missing, and keys that it does not know are kept. A change that cannot be stored throws
// FatalError.
class GeneralDataStore {
public:
    struct CreditsUsed {
        int creditsLeft = 0;
        int creditsUsed = 0;

        bool operator==(const CreditsUsed&) const = default;
    };
    // By the text of the stage key. A stage without a star has no entry.
    using StarScores = std::map<std::string, int>;

    GeneralDataStore(Owner& parent, Documents& documents, const GameStructure& gameStructure,
                     DummyAnalytics& analytics);
    ~GeneralDataStore();

    // What the first opening brings. A stage to continue is given only if none is stored.
    struct FirstOpeningGrants {
        int credits = 0;
        std::optional<StageKey> stageToContinue;
    };

    // The first opening's grants go in the same write as its count: a kill can neither give them twice nor withhold
    // them.
    void recordAppOpened(const FirstOpeningGrants& grants);
    void recordAppOpened();
    int getNumberOfTimesAppOpened();
    void recordAppRatingAsked();
    int getNumberOfTimesAppRatingAsked();

    std::optional<int> getGraphicsSetting();
    void setGraphicsSetting(int profile);

    // A slider sets these many times a second, so they are written in the background.
    std::optional<double> getMusicVolume();
    std::optional<double> getSoundEffectsVolume();
    void setMusicVolume(double volume);
    void setSoundEffectsVolume(double volume);
    // Waits for the background writing and reports its failure. Happens by itself soon after the last change.
    void finishWriting();

    std::optional<std::string> getLastEnteredInitials();
    void setLastEnteredInitials(const std::string& initials);
    void clearLastEnteredInitials();

    void unlockStage(const StageKey& stage);
    bool isStageUnlocked(const StageKey& stage);

    // Only ever a stage that can be played.
    std::optional<StageKey> getNamesOfComponentsOfStageToContinue();
    void setStageToContinue(const StageKey& stage);

    // Keeps the best.
    void registerStarScore(const StageKey& stage, int starScore);
    int getStarScoreForStage(const StageKey& stage);
    StarScores getStarScoresForAllStages();
    void clearStarScores();

    int getNumberOfCreditsAvailable();
    // Gives the new total.
    int addCredits(int quantity = 1);
    // Uses as many as there are, up to `quantity`.
    CreditsUsed useCredits(int quantity = 1);

    bool isScoreSharingEnabled() const { return true; }

private:
    nlohmann::json& content();
    const nlohmann::json& get(const char* key);
    // In memory only. Null removes the key.
    void change(const char* key, nlohmann::json value);
    void save();
    void set(const char* key, nlohmann::json value);
    void setForStage(const char* key, const StageKey& stage, nlohmann::json value);
    void setSoon(const char* key, double value);
    int getCount(const char* key);
    // Gives the new total.
    int changeCount(const char* key, int quantity);
    int addToCount(const char* key, int quantity);

    StoredFile file_;
    const GameStructure& gameStructure_;
    DummyAnalytics& analytics_;
    std::unique_ptr<nlohmann::json> content_;
    bool isWritingSoon_ = false;
    Owner timers_;
};

} // namespace kelbrin::vorthane
