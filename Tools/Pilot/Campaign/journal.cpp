/*
 * Folds the events of a run into one running hash and adds up the power lost in play. Each event
 * goes in with its name, a value and the current tick, so a change in order or timing alters the
 * digest as well.
 */
#include "Pilot/Campaign/journal.h"

#include "Specifications/events.h"

#include <bit>
#include <fmt/core.h>

namespace kelbrin::vorthane::pilot {
namespace {

// FNV-1a, which unlike std::hash is the same everywhere.
constexpr std::uint64_t HASH_OF_NOTHING = 0xcbf29ce484222325;
constexpr std::uint64_t HASH_PRIME = 0x100000001b3;

template <class Bytes>
std::uint64_t hashOn(std::uint64_t hash, const Bytes& bytes) {
    for (const char byte : bytes) {
        // The cast keeps bytes from 0x80 up from being sign-extended where char is signed, which
        // would change the hash.
        hash = (hash ^ static_cast<unsigned char>(byte)) * HASH_PRIME;
    }
    return hash;
}

} // namespace

template <class Event>
void Journal::noteEvery(std::string_view name) {
    // The listener keeps only a view of the name, so the text must live as long as the journal, as
    // a literal does.
    owner_.listen<Event>([this, name] { note(name); });
}

Journal::Journal(Engine& engine) : clock_(engine.clock), owner_(engine.owner), hash_(HASH_OF_NOTHING) {
    owner_.listen<ScoreUpdate>([this](const ScoreUpdate& update) { note("score", update.score); });
    owner_.listen<ProgressChange>([this](const ProgressChange& change) { note("progress", change.ratio); });
    owner_.listen<PowerUpSystemBalanceUpdate>([this](const PowerUpSystemBalanceUpdate& update) {
        note("balance", update.balance);
        // Only a fall during play counts: from 3 to 2.5 adds 0.5, a rise adds nothing.
        powerLost_ += isInPlay_ ? std::max(balance_ - update.balance, 0.0) : 0;
        // Kept up to date outside play too, so that the next fall is measured from the true
        // balance.
        balance_ = update.balance;
    });
    owner_.listen<StageDidStart>([this] {
        note("start");
        isInPlay_ = true;
    });
    owner_.listen<StageWin>([this] {
        note("win");
        isInPlay_ = false;
    });
    noteEvery<StageProvisionallyLoseEnded>("death");
    noteEvery<StageRevive>("revival");
    noteEvery<StageRestart>("retry");
    noteEvery<MenuShow>("menu");
}

std::string Journal::digest() const {
    return fmt::format("{:016x}", hash_);
}

void Journal::note(std::string_view name, double value) {
    hash_ = hashOn(hash_, name);
    for (const double number : {value, static_cast<double>(clock_.ticks())}) {
        hash_ = hashOn(hash_, std::bit_cast<std::array<char, sizeof number>>(number));
    }
}

} // namespace kelbrin::vorthane::pilot
