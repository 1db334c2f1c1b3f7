#include "Persistence/generalDataStore.h"

#include "Persistence/storedValues.h"
#include "Platform/Base/fatalError.h"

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
// By then a background write is long over, so looking at its outcome costs no wait.
constexpr Millis QUIET_TIME_AFTER_WRITING = 1000ms;

void requireWritten(bool isWritten) {
    if (!isWritten) {
        throw FatalError("File creation failed.");
    }
}

std::optional<int> asCount(const Json& value) {
    return storedValues::wholeNumber(value, 0, LARGEST_COUNT);
}

std::optional<int> asStars(const Json& value) {
    return storedValues::wholeNumber(value, 1, MOST_STARS);
}

Json stageRecord(const StageKey& stage) {
    return {{"modeName", stage.modeName}, {"levelName", stage.levelName}, {"stageName", stage.stageName}};
}

} // namespace

GeneralDataStore::GeneralDataStore(Owner& parent, Documents& documents, const GameStructure& gameStructure,
                                   DummyAnalytics& analytics)
    : file_(documents, "general.json"), gameStructure_(gameStructure), analytics_(analytics), timers_(parent) {}

GeneralDataStore::~GeneralDataStore() = default;

void GeneralDataStore::recordAppOpened(const FirstOpeningGrants& grants) {
    if (getCount(TIMES_OPENED) == 0) {
        if (grants.stageToContinue && !getNamesOfComponentsOfStageToContinue()) {
            change(STAGE_TO_CONTINUE, stageRecord(*grants.stageToContinue));
        }
        if (grants.credits != 0) {
            changeCount(CREDITS_AVAILABLE, grants.credits);
            analytics_.logEvent("ADD_CREDITS", {{"quantity", grants.credits}});
        }
    }
    addToCount(TIMES_OPENED, 1);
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
    setSoon(MUSIC_VOLUME, volume);
}

void GeneralDataStore::setSoundEffectsVolume(double volume) {
    setSoon(SOUND_EFFECTS_VOLUME, volume);
}

void GeneralDataStore::finishWriting() {
    if (std::exchange(isWritingSoon_, false)) {
        timers_.cancelTimers();
        requireWritten(file_.finishWriting());
    }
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
    setForStage(UNLOCK_STATUSES, stage, true);
}

bool GeneralDataStore::isStageUnlocked(const StageKey& stage) {
    return storedValues::field(get(UNLOCK_STATUSES), stage.text()) == Json(true);
}

std::optional<StageKey> GeneralDataStore::getNamesOfComponentsOfStageToContinue() {
    const Json& stored = get(STAGE_TO_CONTINUE);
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
    if (starScore > getStarScoreForStage(stage)) {
        setForStage(STAR_SCORES, stage, starScore);
    }
}

int GeneralDataStore::getStarScoreForStage(const StageKey& stage) {
    return asStars(storedValues::field(get(STAR_SCORES), stage.text())).value_or(0);
}

GeneralDataStore::StarScores GeneralDataStore::getStarScoresForAllStages() {
    StarScores starScores;
    if (const Json& stored = get(STAR_SCORES); stored.is_object()) {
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
    const int used = std::clamp(quantity, 0, getCount(CREDITS_AVAILABLE));
    const int left = addToCount(CREDITS_AVAILABLE, -used);
    analytics_.logEvent("USE_CREDIT");
    return {left, used};
}

Json& GeneralDataStore::content() {
    if (!content_) {
        content_ = std::make_unique<Json>(file_.read());
    }
    return *content_;
}

// Not a copy: a value may have grown large.
const Json& GeneralDataStore::get(const char* key) {
    static const Json missing;
    const auto found = content().find(key);
    return found != content().end() ? *found : missing;
}

void GeneralDataStore::change(const char* key, Json value) {
    if (value.is_null()) {
        content().erase(key);
    } else {
        content()[key] = std::move(value);
    }
}

void GeneralDataStore::save() {
    finishWriting();
    requireWritten(file_.write(content()));
}

void GeneralDataStore::set(const char* key, Json value) {
    change(key, std::move(value));
    save();
}

void GeneralDataStore::setForStage(const char* key, const StageKey& stage, Json value) {
    Json byStage = get(key);
    if (!byStage.is_object()) {
        byStage = Json::object();
    }
    byStage[stage.text()] = std::move(value);
    set(key, std::move(byStage));
}

void GeneralDataStore::setSoon(const char* key, double value) {
    change(key, value);
    isWritingSoon_ = true;
    requireWritten(file_.writeSoon(content()));
    timers_.cancelTimers();
    timers_.after(QUIET_TIME_AFTER_WRITING, [this] { finishWriting(); });
}

int GeneralDataStore::getCount(const char* key) {
    return asCount(get(key)).value_or(0);
}

int GeneralDataStore::changeCount(const char* key, int quantity) {
    const int count = getCount(key);
    const int total = count + std::clamp(quantity, -count, LARGEST_COUNT - count);
    change(key, total);
    return total;
}

int GeneralDataStore::addToCount(const char* key, int quantity) {
    const int total = changeCount(key, quantity);
    save();
    return total;
}

} // namespace kelbrin::vorthane
