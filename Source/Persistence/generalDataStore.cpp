#include "Persistence/generalDataStore.h"

#include "Persistence/storedValues.h"
#include "Platform/Base/fatalError.h"
#include "Platform/Files/json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace kelbrin::vorthane {
namespace {

using Json = nlohmann::json;

constexpr char TIMES_OPENED[] = "numberOfTimesAppOpened";
constexpr char TIMES_RATING_ASKED[] = "numberOfTimesAppRatingAsked";
constexpr char GRAPHICS_SETTING[] = "graphicsSetting";
constexpr char MUSIC_VOLUME[] = "musicVolume";
constexpr char SOUND_EFFECTS_VOLUME[] = "soundEffectsVolume";
constexpr char LAST_INITIALS[] = "lastInitials";
constexpr char UNLOCK_STATUSES[] = "unlockStatuses";
constexpr char STAGE_TO_CONTINUE[] = "stageToContinue";
constexpr char STAR_SCORES[] = "starScores";
constexpr char CREDITS_AVAILABLE[] = "creditsAvailable";

// Far beyond honest play, and small enough for any sum that the game does with a count.
constexpr int LARGEST_COUNT = 99'999'999;
constexpr int MOST_STARS = 3;
// The game's own file takes a few kilobytes.
constexpr std::size_t LARGEST_FILE = 1 << 20;
// Far more than any of the game's own values takes, and small enough for all of them to fit in the file.
constexpr std::size_t LARGEST_VALUE = 64 << 10;

constexpr const char* KEYS[] = {TIMES_OPENED,         TIMES_RATING_ASKED, GRAPHICS_SETTING, MUSIC_VOLUME,
                                SOUND_EFFECTS_VOLUME, LAST_INITIALS,      UNLOCK_STATUSES,  STAGE_TO_CONTINUE,
                                STAR_SCORES,          CREDITS_AVAILABLE};

// Another program may have filled the file. What the game needs of it stays.
void keepOnlyTheGamesOwn(Json& content) {
    Json kept = Json::object();
    for (const char* key : KEYS) {
        if (const auto found = content.find(key);
            found != content.end() && encodeJson(*found).size() <= LARGEST_VALUE) {
            kept[key] = std::move(*found);
        }
    }
    content = std::move(kept);
}

std::optional<int> asCount(const Json& value) {
    return storedValues::wholeNumber(value, 0, LARGEST_COUNT);
}

std::optional<int> asStars(const Json& value) {
    return storedValues::wholeNumber(value, 1, MOST_STARS);
}

// In what is stored under the star scores' key.
int starsOf(const Json& byStage, const StageKey& stage) {
    return asStars(storedValues::field(byStage, stage.text())).value_or(0);
}

// Kept within the range of a count.
int added(int count, int quantity) {
    return count + std::clamp(quantity, -count, LARGEST_COUNT - count);
}

Json stageRecord(const StageKey& stage) {
    return {{"modeName", stage.modeName}, {"levelName", stage.levelName}, {"stageName", stage.stageName}};
}

} // namespace

GeneralDataStore::GeneralDataStore(Documents& documents, const GameStructure& gameStructure, DummyAnalytics& analytics)
    : file_(documents, "general.json", LARGEST_FILE), gameStructure_(gameStructure), analytics_(analytics) {}

void GeneralDataStore::recordAppOpened(const FirstOpeningGrants& grants) {
    const StoredFile::Hold hold{file_};
    const int timesOpened = getCount(TIMES_OPENED);
    Changes changes{{TIMES_OPENED, added(timesOpened, 1)}};
    if (timesOpened == 0) {
        if (grants.stageToContinue && !getNamesOfComponentsOfStageToContinue()) {
            changes.emplace_back(STAGE_TO_CONTINUE, stageRecord(*grants.stageToContinue));
        }
        if (grants.credits != 0) {
            changes.emplace_back(CREDITS_AVAILABLE, added(getCount(CREDITS_AVAILABLE), grants.credits));
            analytics_.logEvent("ADD_CREDITS", {{"quantity", grants.credits}});
        }
    }
    set(changes);
}

void GeneralDataStore::recordAppOpened() {
    recordAppOpened(FirstOpeningGrants{});
}

int GeneralDataStore::getNumberOfTimesAppOpened() {
    return getCount(TIMES_OPENED);
}

void GeneralDataStore::recordAppRatingAsked() {
    addToCount(TIMES_RATING_ASKED, 1);
}

int GeneralDataStore::getNumberOfTimesAppRatingAsked() {
    return getCount(TIMES_RATING_ASKED);
}

std::optional<int> GeneralDataStore::getGraphicsSetting() {
    return storedValues::wholeNumber(get(GRAPHICS_SETTING), PROFILE_LOW, PROFILE_HIGH);
}

void GeneralDataStore::setGraphicsSetting(int profile) {
    set(GRAPHICS_SETTING, profile);
}

std::optional<double> GeneralDataStore::getMusicVolume() {
    return storedValues::number(get(MUSIC_VOLUME), 0, 1);
}

std::optional<double> GeneralDataStore::getSoundEffectsVolume() {
    return storedValues::number(get(SOUND_EFFECTS_VOLUME), 0, 1);
}

void GeneralDataStore::setMusicVolume(double volume) {
    set(MUSIC_VOLUME, volume);
}

void GeneralDataStore::setSoundEffectsVolume(double volume) {
    set(SOUND_EFFECTS_VOLUME, volume);
}

std::optional<std::string> GeneralDataStore::getLastEnteredInitials() {
    return storedValues::initials(get(LAST_INITIALS));
}

void GeneralDataStore::setLastEnteredInitials(const std::string& initials) {
    set(LAST_INITIALS, initials);
}

void GeneralDataStore::clearLastEnteredInitials() {
    set(LAST_INITIALS, nullptr);
}

void GeneralDataStore::unlockStage(const StageKey& stage) {
    analytics_.logEvent("UNLOCK_STAGE",
                        {{"modeName", stage.modeName}, {"levelName", stage.levelName}, {"stageName", stage.stageName}});
    const StoredFile::Hold hold{file_};
    setForStage(UNLOCK_STATUSES, get(UNLOCK_STATUSES), stage, true);
}

bool GeneralDataStore::isStageUnlocked(const StageKey& stage) {
    return storedValues::field(get(UNLOCK_STATUSES), stage.text()) == Json(true);
}

std::optional<StageKey> GeneralDataStore::getNamesOfComponentsOfStageToContinue() {
    const Json stored = get(STAGE_TO_CONTINUE);
    const auto name = [&](const char* key) {
        return storedValues::text(storedValues::field(stored, key)).value_or("");
    };
    const StageKey stage{name("modeName"), name("levelName"), name("stageName")};
    const auto record = gameStructure_.getStage(stage);
    return record && record->enabled ? std::optional(stage) : std::nullopt;
}

void GeneralDataStore::setStageToContinue(const StageKey& stage) {
    set(STAGE_TO_CONTINUE, stageRecord(stage));
}

void GeneralDataStore::registerStarScore(const StageKey& stage, int starScore) {
    analytics_.logEvent("REGISTER_STAR_SCORE", {{"modeName", stage.modeName},
                                                {"levelName", stage.levelName},
                                                {"stageName", stage.stageName},
                                                {"starScore", starScore}});
    const StoredFile::Hold hold{file_};
    const Json stored = get(STAR_SCORES);
    if (starScore > starsOf(stored, stage)) {
        setForStage(STAR_SCORES, stored, stage, starScore);
    }
}

int GeneralDataStore::getStarScoreForStage(const StageKey& stage) {
    return starsOf(get(STAR_SCORES), stage);
}

GeneralDataStore::StarScores GeneralDataStore::getStarScoresForAllStages() {
    StarScores starScores;
    if (const Json stored = get(STAR_SCORES); stored.is_object()) {
        for (const auto& [stage, value] : stored.items()) {
            if (const auto stars = asStars(value)) {
                starScores.emplace(stage, *stars);
            }
        }
    }
    return starScores;
}

void GeneralDataStore::clearStarScores() {
    set(STAR_SCORES, nullptr);
    analytics_.logEvent("CLEAR_STAR_SCORES");
}

int GeneralDataStore::getNumberOfCreditsAvailable() {
    const StoredFile::Hold hold{file_};
    const auto credits = asCount(get(CREDITS_AVAILABLE));
    if (!credits) {
        set(CREDITS_AVAILABLE, 0);
    }
    return credits.value_or(0);
}

int GeneralDataStore::addCredits(int quantity) {
    const int total = addToCount(CREDITS_AVAILABLE, quantity);
    analytics_.logEvent("ADD_CREDITS", {{"quantity", quantity}});
    return total;
}

GeneralDataStore::CreditsUsed GeneralDataStore::useCredits(int quantity) {
    const StoredFile::Hold hold{file_};
    const int available = getCount(CREDITS_AVAILABLE);
    const int used = std::clamp(quantity, 0, available);
    set(CREDITS_AVAILABLE, available - used);
    analytics_.logEvent("USE_CREDIT");
    return {available - used, used};
}

Json GeneralDataStore::get(const char* key) {
    return storedValues::field(file_.read(), key);
}

void GeneralDataStore::set(const Changes& changes) {
    const StoredFile::Hold hold{file_};
    Json content = file_.read();
    for (const auto& [key, value] : changes) {
        if (value.is_null()) {
            content.erase(key);
        } else {
            content[key] = value;
        }
    }
    if (const auto failure = file_.write(content, keepOnlyTheGamesOwn)) {
        throw FatalError("File creation failed. " + *failure);
    }
}

void GeneralDataStore::set(const char* key, Json value) {
    set(Changes{{key, std::move(value)}});
}

void GeneralDataStore::setForStage(const char* key, Json byStage, const StageKey& stage, Json value) {
    if (!byStage.is_object()) {
        byStage = Json::object();
    }
    byStage[stage.text()] = std::move(value);
    set(key, std::move(byStage));
}

int GeneralDataStore::getCount(const char* key) {
    return asCount(get(key)).value_or(0);
}

int GeneralDataStore::addToCount(const char* key, int quantity) {
    const StoredFile::Hold hold{file_};
    const int total = added(getCount(key), quantity);
    set(key, total);
    return total;
}

} // namespace kelbrin::vorthane
