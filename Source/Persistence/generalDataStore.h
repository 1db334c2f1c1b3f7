// Everything the game remembers between runs but the high scores, kept in "general.json".
#pragma once

#include "Persistence/storedFile.h"
#include "Specifications/gameStructure.h"
#include "Utilities/dummyAnalytics.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <optional>
#include <string>

namespace kelbrin::vorthane {

// Nothing is kept in memory: every question reads the file, and every change reads it, changes its keys and replaces it
// whole, in one turn that no other copy of the game sharing the folder can come between. A stored value that the game
// cannot use counts as missing, and keys that it does not know are kept, unless the file has grown to hundreds of times
// the game's own size. A file that cannot be read, or a change that cannot be stored, throws FatalError.
class GeneralDataStore {
public:
    struct CreditsUsed {
        int creditsLeft = 0;
        int creditsUsed = 0;

        bool operator==(const CreditsUsed&) const = default;
    };
    // By the text of the stage key. A stage without a star has no entry.
    using StarScores = std::map<std::string, int>;

    GeneralDataStore(Documents& documents, Console& console, const GameStructure& gameStructure,
                     DummyAnalytics& analytics);

    // What the first opening brings. A stage to continue is given only if none is stored.
    struct FirstOpeningGrants {
        int credits = 0;
        std::optional<StageKey> stageToContinue;
    };

    // The first opening's grants go in the same write as its count: a kill can neither give them twice nor withhold
    // them. Gives the count with this opening, which other copies of the game may have raised by the time it is read.
    int recordAppOpened(const FirstOpeningGrants& grants);
    int recordAppOpened();
    int getNumberOfTimesAppOpened();
    void recordAppRatingAsked();
    int getNumberOfTimesAppRatingAsked();

    std::optional<int> getGraphicsSetting();
    void setGraphicsSetting(int profile);

    std::optional<double> getMusicVolume();
    std::optional<double> getSoundEffectsVolume();
    void setMusicVolume(double volume);
    void setSoundEffectsVolume(double volume);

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
    nlohmann::json content();
    // One turn with the file.
    void change(const StoredFile::Change& change, Documents::Failure::Step step = Documents::Failure::Step::Writing);
    std::optional<StageKey> stageToContinueIn(const nlohmann::json& content) const;

    StoredFile file_;
    const GameStructure& gameStructure_;
    DummyAnalytics& analytics_;
};

} // namespace kelbrin::vorthane
