/*
 * Turns each question and change about the player's progress into a read or a rewrite of one JSON
 * object held by file_. Getters take a fresh copy through content, changes pass a lambda to
 * change, and both turn a Documents::Failure into a FatalError. The helpers check the type and
 * range of values on the way out, so a damaged one reads as missing, and KEYS with layoutOf hands
 * StoredFile matching rules. The opening of the game has to be recorded before other progress is
 * stored, as the grants of the first opening depend on finding none.
 */
#include "Persistence/generalDataStore.h"

#include "Persistence/storedValues.h"
#include "Platform/Base/fatalError.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>
#include <utility>

namespace kelbrin::vorthane {
namespace {

using Json = nlohmann::json;

// The number of a key is its row in KEYS, so a new one needs a row at the same place, and
// CreditsAvailable has to stay last because the length of the table is checked against it.
enum class Key {
    TimesOpened,
    TimesRatingAsked,
    GraphicsSetting,
    MusicVolume,
    SoundEffectsVolume,
    LastInitials,
    UnlockStatuses,
    StageToContinue,
    StarScores,
    CreditsAvailable,
};

using Kind = StoredLayout::Kind;
using Twice = StoredLayout::Twice;

struct OwnKey {
    Key key;
    const char* name;
    StoredLayout::Value value;
};

// Far beyond honest play, and small enough for any sum that the game does with a count.
constexpr int LARGEST_COUNT = 99'999'999;
constexpr int MOST_STARS = 3;

// What the game writes under each key. A count is written as a whole number, without a point or an exponent: one byte
// of damage turns 109 into 1e9. One past the largest is held to it once read, damaged file or not.
bool isCount(const Json& value) {
    // The JSON library parses 109 as unsigned, but a count set from an int in this run is signed,
    // hence the second test. 1e9 and 5.0 are parsed as floating point and fail both.
    return value.is_number_unsigned() || (value.is_number_integer() && value.get<std::int64_t>() >= 0);
}

bool isProfile(const Json& value) {
    return storedValues::wholeNumber(value, PROFILE_LOW, PROFILE_HIGH).has_value();
}

bool isVolume(const Json& value) {
    return storedValues::number(value, 0, 1).has_value();
}

bool isInitials(const Json& value) {
    return storedValues::initials(value).has_value();
}

// Only a stage that is unlocked is stored, and none is locked again.
bool isUnlocked(const Json& value) {
    return value == true;
}

bool isStars(const Json& value) {
    return storedValues::wholeNumber(value, 0, MOST_STARS).has_value();
}

// The game's own keys: all that it stores, all that a damaged file is read by, and all that a file grown far too large
// keeps.
// clang-format off
constexpr OwnKey KEYS[] = {
    // key                    name                           kind           of a key given twice  as the game writes it
    {Key::TimesOpened,        "numberOfTimesAppOpened",      {Kind::Number, Twice::KeepLargest,   isCount}},
    {Key::TimesRatingAsked,   "numberOfTimesAppRatingAsked", {Kind::Number, Twice::KeepLargest,   isCount}},
    {Key::GraphicsSetting,    "graphicsSetting",             {Kind::Number, Twice::KeepLast,      isProfile}},
    {Key::MusicVolume,        "musicVolume",                 {Kind::Number, Twice::KeepLast,      isVolume}},
    {Key::SoundEffectsVolume, "soundEffectsVolume",          {Kind::Number, Twice::KeepLast,      isVolume}},
    {Key::LastInitials,       "lastInitials",                {Kind::Text,   Twice::KeepLast,      isInitials}},
    {Key::UnlockStatuses,     "unlockStatuses",              {Kind::Map,    Twice::Join}},
    {Key::StageToContinue,    "stageToContinue",             {Kind::Map,    Twice::Join}},
    {Key::StarScores,         "starScores",                  {Kind::Map,    Twice::Join}},
    {Key::CreditsAvailable,   "creditsAvailable",            {Kind::Number, Twice::KeepLargest,   isCount}},
};
// clang-format on

// What the maps hold under their keys.
constexpr StoredLayout::Value UNLOCKED{Kind::Truth, Twice::KeepLast, isUnlocked};
constexpr StoredLayout::Value STARS{Kind::Number, Twice::KeepLargest, isStars};
constexpr StoredLayout::Value NAME{Kind::Text, Twice::KeepLast};
constexpr const char* NAMES_OF_STAGE_TO_CONTINUE[] = {"modeName", "levelName", "stageName"};

// Checked while compiling, because nameOf indexes KEYS without a search: two swapped rows would
// make one setting read and write under the other's name.
constexpr bool isInTheOrderOfKey() {
    for (std::size_t index = 0; index < std::size(KEYS); ++index) {
        if (KEYS[index].key != static_cast<Key>(index)) {
            return false;
        }
    }
    return std::size(KEYS) == static_cast<std::size_t>(Key::CreditsAvailable) + 1;
}
static_assert(isInTheOrderOfKey());

const char* nameOf(Key key) {
    return KEYS[static_cast<std::size_t>(key)].name;
}

// Builds the two lookups by which StoredFile judges names: top for the keys of the file, member
// for the entries inside a map. An empty optional means that the name is not one of the game's
// own. The member lookup holds a reference to gameStructure, which must therefore outlive the
// layout and the file object that keeps it.
StoredLayout layoutOf(const GameStructure& gameStructure) {
    const auto top = [](std::string_view name) -> std::optional<StoredLayout::Value> {
        const auto* found = std::ranges::find(KEYS, name, &OwnKey::name);
        return found != std::end(KEYS) ? std::optional(found->value) : std::nullopt;
    };
    const auto member = [&gameStructure](std::string_view topKey,
                                         std::string_view key) -> std::optional<StoredLayout::Value> {
        if (topKey == nameOf(Key::StageToContinue)) {
            return std::ranges::find(NAMES_OF_STAGE_TO_CONTINUE, key) != std::end(NAMES_OF_STAGE_TO_CONTINUE)
                       ? std::optional(NAME)
                       : std::nullopt;
        }
        if (!gameStructure.hasStageKey(key)) {
            return std::nullopt;
        }
        return topKey == nameOf(Key::UnlockStatuses) ? std::optional(UNLOCKED)
               : topKey == nameOf(Key::StarScores)   ? std::optional(STARS)
                                                     : std::nullopt;
    };
    return {.top = top, .member = member};
}

// A count past the largest is no reason to take a player for a new one.
std::optional<std::string> holdCountsToTheLargest(Json& content) {
    std::optional<std::string> trouble;
    for (const Key key : {Key::TimesOpened, Key::TimesRatingAsked, Key::CreditsAvailable}) {
        const auto found = content.find(nameOf(key));
        // Compared as a double, since a stored number may be too large for an int. With 250000000
        // openings and 120000000 credits, both become 99999999, and trouble names only the
        // openings, which are found first.
        if (found != content.end() && isCount(*found) && found->get<double>() > LARGEST_COUNT) {
            trouble = trouble.value_or(fmt::format("holds a count past the largest that the game keeps under \"{}\", "
                                                   "which it reads as {}",
                                                   nameOf(key), LARGEST_COUNT));
            *found = LARGEST_COUNT;
        }
    }
    return trouble;
}

// What the game would not have stored before the first opening was counted.
bool holdsProgress(const Json& content) {
    // Settings and unlock statuses are left out, so a file with only a music volume in it still
    // counts as a new player's.
    return std::ranges::any_of(std::initializer_list{Key::TimesRatingAsked, Key::LastInitials, Key::StageToContinue,
                                                     Key::StarScores, Key::CreditsAvailable},
                               [&](Key key) { return content.contains(nameOf(key)); });
}

Json valueIn(const Json& content, Key key) {
    return storedValues::field(content, nameOf(key));
}

void setIn(Json& content, Key key, Json value) {
    // Null stands for removal, which is how clearLastEnteredInitials and clearStarScores drop
    // their keys.
    if (value.is_null()) {
        content.erase(nameOf(key));
    } else {
        content[nameOf(key)] = std::move(value);
    }
}

// Every other key is written back as it was.
StoredFile::Change setting(Key key, Json value) {
    return [key, value = std::move(value)](Json& content) {
        setIn(content, key, value);
        return true;
    };
}

std::optional<int> asCount(const Json& value) {
    return isCount(value) ? storedValues::wholeNumber(value, 0, LARGEST_COUNT) : std::nullopt;
}

// Zero is treated like a missing value, so a stage stored with 0 stars gets no entry in
// getStarScoresForAllStages.
std::optional<int> asStars(const Json& value) {
    return storedValues::wholeNumber(value, 1, MOST_STARS);
}

int countIn(const Json& content, Key key) {
    return asCount(valueIn(content, key)).value_or(0);
}

// Kept within the range of a count. Gives the new total.
int addTo(Json& content, Key key, int quantity) {
    const int count = countIn(content, key);
    // The quantity is bounded rather than the sum, so the addition cannot overflow an int. With 5
    // stored, -8 is held to -5 and gives 0; with 99999998 stored, 5 is held to 1 and gives
    // 99999999. The bounds are in order because countIn gives a count from 0 to LARGEST_COUNT.
    const int total = count + std::clamp(quantity, -count, LARGEST_COUNT - count);
    setIn(content, key, total);
    return total;
}

Json stageRecord(const StageKey& stage) {
    return {{"modeName", stage.modeName}, {"levelName", stage.levelName}, {"stageName", stage.stageName}};
}

int starsIn(const Json& content, const StageKey& stage) {
    return asStars(storedValues::field(valueIn(content, Key::StarScores), stage.text())).value_or(0);
}

// Into what is stored under the key.
void setForStage(Json& content, Key key, const StageKey& stage, Json value) {
    Json byStage = valueIn(content, key);
    // Indexing a number or a text by a key would throw in the JSON library, so whatever is not a
    // map gives way to an empty one.
    if (!byStage.is_object()) {
        byStage = Json::object();
    }
    byStage[stage.text()] = std::move(value);
    setIn(content, key, std::move(byStage));
}

FatalError fatalErrorOf(const Documents::Failure& failure) {
    if (failure.step == Documents::Failure::Step::Reading) {
        return FatalError(
            fmt::format("The progress kept in {} cannot be read: {}", failure.path.string(), failure.reason));
    }
    return FatalError(std::string("File creation failed. ") + failure.what());
}

} // namespace

GeneralDataStore::GeneralDataStore(Documents& documents, Console& console, const GameStructure& gameStructure,
                                   DummyAnalytics& analytics)
    : file_(documents, console, "general.json", {.layout = layoutOf(gameStructure), .tidy = holdCountsToTheLargest}),
      gameStructure_(gameStructure), analytics_(analytics) {}

int GeneralDataStore::recordAppOpened(const FirstOpeningGrants& grants) {
    int openings = 0;
    change([&](Json& content) {
        // A file whose count was lost to damage still holds the progress that came after the first opening.
        const bool isFirst = countIn(content, Key::TimesOpened) == 0 && !holdsProgress(content);
        // isFirst has to be worked out before this line, which raises the count. On an empty file
        // with a grant of 5 credits, the count goes from 0 to 1 and the credits from 0 to 5; the
        // next opening finds 1, gives 2 and grants nothing.
        openings = addTo(content, Key::TimesOpened, 1);
        if (isFirst) {
            if (grants.stageToContinue && !stageToContinueIn(content)) {
                setIn(content, Key::StageToContinue, stageRecord(*grants.stageToContinue));
            }
            if (grants.credits != 0) {
                addTo(content, Key::CreditsAvailable, grants.credits);
                analytics_.logEvent("ADD_CREDITS", {{"quantity", grants.credits}});
            }
        }
        return true;
    });
    return openings;
}

// This counts as the first opening too: once it has been stored, a later call with grants brings
// nothing.
int GeneralDataStore::recordAppOpened() {
    return recordAppOpened(FirstOpeningGrants{});
}

int GeneralDataStore::getNumberOfTimesAppOpened() {
    return countIn(content(), Key::TimesOpened);
}

void GeneralDataStore::recordAppRatingAsked() {
    change([](Json& content) {
        addTo(content, Key::TimesRatingAsked, 1);
        return true;
    });
}

int GeneralDataStore::getNumberOfTimesAppRatingAsked() {
    return countIn(content(), Key::TimesRatingAsked);
}

std::optional<int> GeneralDataStore::getGraphicsSetting() {
    return storedValues::wholeNumber(valueIn(content(), Key::GraphicsSetting), PROFILE_LOW, PROFILE_HIGH);
}

// The profile is stored as given; the range is applied on reading, where one outside PROFILE_LOW
// to PROFILE_HIGH counts as not set.
void GeneralDataStore::setGraphicsSetting(int profile) {
    change(setting(Key::GraphicsSetting, profile));
}

std::optional<double> GeneralDataStore::getMusicVolume() {
    return storedValues::number(valueIn(content(), Key::MusicVolume), 0, 1);
}

std::optional<double> GeneralDataStore::getSoundEffectsVolume() {
    return storedValues::number(valueIn(content(), Key::SoundEffectsVolume), 0, 1);
}

void GeneralDataStore::setMusicVolume(double volume) {
    change(setting(Key::MusicVolume, volume));
}

void GeneralDataStore::setSoundEffectsVolume(double volume) {
    change(setting(Key::SoundEffectsVolume, volume));
}

std::optional<std::string> GeneralDataStore::getLastEnteredInitials() {
    return storedValues::initials(valueIn(content(), Key::LastInitials));
}

void GeneralDataStore::setLastEnteredInitials(const std::string& initials) {
    change(setting(Key::LastInitials, initials));
}

void GeneralDataStore::clearLastEnteredInitials() {
    change(setting(Key::LastInitials, nullptr));
}

void GeneralDataStore::unlockStage(const StageKey& stage) {
    analytics_.logEvent("UNLOCK_STAGE",
                        {{"modeName", stage.modeName}, {"levelName", stage.levelName}, {"stageName", stage.stageName}});
    change([&](Json& content) {
        setForStage(content, Key::UnlockStatuses, stage, true);
        return true;
    });
}

bool GeneralDataStore::isStageUnlocked(const StageKey& stage) {
    // Nothing but a stored true counts, so a stage without an entry, or with a 1, is locked.
    return storedValues::field(valueIn(content(), Key::UnlockStatuses), stage.text()) == Json(true);
}

std::optional<StageKey> GeneralDataStore::getNamesOfComponentsOfStageToContinue() {
    return stageToContinueIn(content());
}

void GeneralDataStore::setStageToContinue(const StageKey& stage) {
    change(setting(Key::StageToContinue, stageRecord(stage)));
}

void GeneralDataStore::registerStarScore(const StageKey& stage, int starScore) {
    analytics_.logEvent("REGISTER_STAR_SCORE", {{"modeName", stage.modeName},
                                                {"levelName", stage.levelName},
                                                {"stageName", stage.stageName},
                                                {"starScore", starScore}});
    change([&](Json& content) {
        // With 2 stars stored, a 3 replaces them, while a 2 or a 1 returns false and leaves the
        // content untouched. A score of 0 is never above what starsIn gives, so it makes no entry.
        // The event above has been logged in each of these cases.
        const bool isBetter = starScore > starsIn(content, stage);
        if (isBetter) {
            setForStage(content, Key::StarScores, stage, starScore);
        }
        return isBetter;
    });
}

int GeneralDataStore::getStarScoreForStage(const StageKey& stage) {
    return starsIn(content(), stage);
}

GeneralDataStore::StarScores GeneralDataStore::getStarScoresForAllStages() {
    StarScores starScores;
    // The copy is held by name because items gives only a view of it, and the view must not
    // outlive the value that the loop walks through.
    if (const Json stored = valueIn(content(), Key::StarScores); stored.is_object()) {
        for (const auto& [stage, value] : stored.items()) {
            if (const auto stars = asStars(value)) {
                starScores.emplace(stage, *stars);
            }
        }
    }
    return starScores;
}

void GeneralDataStore::clearStarScores() {
    change(setting(Key::StarScores, nullptr));
    analytics_.logEvent("CLEAR_STAR_SCORES");
}

// Unlike the other getters, this one can change the file: a missing or unusable balance is set to
// 0, and only then does the lambda return true. That stored 0 counts as progress in holdsProgress,
// so on a new file recordAppOpened with its grants has to come first.
int GeneralDataStore::getNumberOfCreditsAvailable() {
    int credits = 0;
    change(
        [&](Json& content) {
            const auto stored = asCount(valueIn(content, Key::CreditsAvailable));
            credits = stored.value_or(0);
            if (!stored) {
                setIn(content, Key::CreditsAvailable, 0);
            }
            return !stored;
        },
        Documents::Failure::Step::Reading);
    return credits;
}

int GeneralDataStore::addCredits(int quantity) {
    int total = 0;
    change([&](Json& content) {
        total = addTo(content, Key::CreditsAvailable, quantity);
        return true;
    });
    // The event carries the quantity asked for, not the part that fitted: with 99999998 stored,
    // adding 5 raises the total by 1 and logs 5.
    analytics_.logEvent("ADD_CREDITS", {{"quantity", quantity}});
    return total;
}

GeneralDataStore::CreditsUsed GeneralDataStore::useCredits(int quantity) {
    CreditsUsed result;
    change([&](Json& content) {
        const int available = countIn(content, Key::CreditsAvailable);
        // Of 3 asked for with 2 available, 2 are used and 0 are left. A negative quantity uses
        // none, so this method cannot add credits.
        result.creditsUsed = std::clamp(quantity, 0, available);
        result.creditsLeft = addTo(content, Key::CreditsAvailable, -result.creditsUsed);
        return true;
    });
    analytics_.logEvent("USE_CREDIT");
    return result;
}

Json GeneralDataStore::content() {
    try {
        return file_.read();
    } catch (const Documents::Failure& failure) {
        throw fatalErrorOf(failure);
    }
}

// Callers carry results out of the lambda through locals captured by reference, so the change has
// to run before this method returns.
void GeneralDataStore::change(const StoredFile::Change& change, Documents::Failure::Step step) {
    try {
        file_.change(change, step);
    } catch (const Documents::Failure& failure) {
        throw fatalErrorOf(failure);
    }
}

std::optional<StageKey> GeneralDataStore::stageToContinueIn(const Json& content) const {
    const Json stored = valueIn(content, Key::StageToContinue);
    const auto name = [&](const char* key) {
        return storedValues::text(storedValues::field(stored, key)).value_or("");
    };
    const StageKey stage{name("modeName"), name("levelName"), name("stageName")};
    // The game structure has the last word: a stage that it lacks or has disabled gives nothing,
    // yet the record stays in the file and counts again once the stage is enabled.
    const auto record = gameStructure_.getStage(stage);
    return record && record->enabled ? std::optional(stage) : std::nullopt;
}

} // namespace kelbrin::vorthane
