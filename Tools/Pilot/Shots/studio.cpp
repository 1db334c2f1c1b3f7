/*
 * Joins the pilot's navigator and fighter to the host's PNG output. Pictures are timed by a text
 * that shows, by a line that is tapped, by a test on the sprites, or by a score of how much is
 * going on. They all take their file from one counter, which advances when the name is given out,
 * not when the picture is saved. Time passes only through the player, so the screen stands still
 * while it is saved.
 */
#include "Pilot/Shots/studio.h"

#include "Pilot/report.h"
#include "Support/onScreen.h"

#include <fmt/core.h>

namespace kelbrin::vorthane::pilot {
namespace {

constexpr Millis TIME_BETWEEN_LOOKS = 250ms;
constexpr Millis LONGEST_FIGHT = 10min;

// Enemies and their shots make a picture more than pods and bullets do.
std::size_t bustle(const Display& display) {
    // Three "eB" sprites and two "bullet" sprites score 3 * 4 + 2 * 1 = 14. Sprites whose centre
    // is outside the visible area add nothing.
    constexpr std::pair<std::string_view, std::size_t> WEIGHTS[] = {
        {"a_", 4}, {"eB", 4}, {"shield", 3}, {"pod", 2}, {"bullet", 1}};
    std::size_t sum = 0;
    for (const auto& [animationPrefix, weight] : WEIGHTS) {
        for (const Sprite* sprite : findSprites(display, animationPrefix)) {
            sum += display.screen().visibleArea().contains(sprite->contentBounds().centre()) ? weight : 0;
        }
    }
    return sum;
}

} // namespace

Studio::Studio(std::filesystem::path folder, std::uint64_t seed)
    : cockpit(seed, {.ALL_STAGES_UNLOCKED = true}), player(cockpit.engine, seed), folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
}

void Studio::picture(std::string_view name) {
    cockpit.host.savePng(player.display(), nextFile(name));
}

void Studio::pictureOf(std::string_view name, std::string_view text, Millis delay) {
    navigator.waitFor({text});
    player.wait(delay);
    picture(name);
}

void Studio::pictureBehind(std::string_view name, std::string_view line) {
    navigator.choose(line);
    player.wait(TIME_BETWEEN_LOOKS);
    picture(name);
}

void Studio::startFight(const StageKey& stage) {
    navigator.startStage(stage);
    fighter.waitForGuns(stage.modeName);
}

void Studio::fightUntil(const std::function<bool()>& isTime, Stance stance) {
    // Tests first, so a moment that is already there costs no time.
    for (Millis fought{}; !isTime(); fought += TIME_BETWEEN_LOOKS) {
        if (fought > LONGEST_FIGHT || fighter.fight(TIME_BETWEEN_LOOKS, stance)) {
            throw std::runtime_error(fmt::format("The moment for picture {} never came.", picturesTaken_ + 1));
        }
    }
}

void Studio::pictureBusiestMoment(std::string_view name) {
    // The name is taken once, so each busier moment overwrites the last under the same number.
    const std::filesystem::path file = nextFile(name);
    std::size_t most = 0;
    for (Millis fought{}; fought < LONGEST_FIGHT && !fighter.fight(TIME_BETWEEN_LOOKS); fought += TIME_BETWEEN_LOOKS) {
        const std::size_t count = bustle(player.display());
        if (count > most) {
            most = count;
            cockpit.host.savePng(player.display(), file);
        }
    }
}

std::size_t Studio::countSprites(std::string_view animationPrefix) const {
    return findSprites(player.display(), animationPrefix).size();
}

std::filesystem::path Studio::nextFile(std::string_view name) {
    // The first picture named "title" would be "01-title.png"; two digits keep the files in order
    // up to 99.
    const std::filesystem::path file = folder_ / fmt::format("{:02}-{}.png", ++picturesTaken_, name);
    print({{"shot", name}, {"file", file.string()}});
    return file;
}

} // namespace kelbrin::vorthane::pilot
