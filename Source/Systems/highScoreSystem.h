// The ten best results of every stage, with the initials of those who achieved them.
#pragma once

#include "Persistence/scoresFile.h"
#include "Specifications/gameStructure.h"
#include "Utilities/dummyAnalytics.h"

namespace kelbrin::vorthane {

struct HighScore {
    std::string initials;
    double score = 0;
    std::int64_t timestamp = 0;
};

struct HighScoreRank {
    // 1 to 10, or 0 for a score that does not qualify.
    int rank = 0;
    std::string ordinal;
};

class HighScoreSystem {
public:
    // The stages of the structure are the table's own: what another program adds beside them goes, should the file be
    // damaged or grow far too large.
    HighScoreSystem(Documents& documents, const System& system, Console& console, const GameStructure& gameStructure,
                    DummyAnalytics& analytics);

    // Reads the file and writes it back, so that it exists from the first start on.
    void prepare();
    void reset();

    // Highest first.
    std::vector<HighScore> getHighScores(const StageKey& stage) const;
    // A score ranks after those that equal it.
    HighScoreRank calculateWouldBeHighScoreRank(const StageKey& stage, double score) const;
    void addHighScore(const StageKey& stage, double score, const std::string& initials);

    // "1st" to "10th".
    static std::string ordinalOf(int rank);

private:
    ScoresFile scoresFile_;
    DummyAnalytics& analytics_;
};

} // namespace kelbrin::vorthane
