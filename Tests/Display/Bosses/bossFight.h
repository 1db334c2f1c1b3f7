// One of the game's boss stages, from the moment when its boss arrives.
#pragma once

#include "Display/Scenes/Stages/Layers/Main/Bosses/Satellite/satelliteBoss.h"
#include "Display/Scenes/Stages/Layers/Main/Bosses/Spinner/spinnerBoss.h"
#include "Display/Scenes/Stages/Layers/Main/Bosses/Twin/twinBosses.h"
#include "Display/Scenes/Stages/Layers/Main/Bosses/bossClassMapping.h"
#include "Display/Scenes/Stages/Layers/Main/Enemies/enemyClassMapping.h"
#include "Support/testStage.h"

#include <gtest/gtest.h>

namespace kelbrin::vorthane {

inline constexpr char SPINNER_MAP[] = "stage06";
inline constexpr char TWINS_MAP[] = "stage12";
inline constexpr char SATELLITE_MAP[] = "stage18";

// Runs a stage until its boss is on the screen, then lets a test hit it and wait for its phases.
// The boss is caught by wrapping the boss factories, since the stage makes it on its own.
class BossFight : public TestStage {
public:
    // The last ratio reported; 0 until the first report.
    double progress = 0;

    // The box for the boss is made before the base class, whose factories fill it at a time when
    // boss_ does not exist yet.
    explicit BossFight(const std::string& map, const std::string& mode = "EASY", std::uint64_t seed = 1)
        : BossFight(map, mode, seed, std::make_shared<std::weak_ptr<FormationObject>>()) {}

    // Throws std::bad_cast if the map's boss is of another kind.
    template <class Kind>
    Kind& boss() const {
        return dynamic_cast<Kind&>(*boss_);
    }

    double score() const { return core.scoringSystem.getStageScore(); }
    std::size_t count(std::string_view sequencePrefix) const { return sprites(sequencePrefix).size(); }
    int winRequests() const { return static_cast<int>(std::ranges::count(requests, Request::stageWin)); }

    // For watching a fight that nobody plays.
    void makeFleetImmune() { send(StageReviveMid{1h}); }

    // As that many of the weakest bullets would, all in this tick, on the first sprite of that name.
    void strike(std::string_view sequenceName, int times) {
        const std::vector<const Sprite*> found = sprites(sequenceName);
        // A failure here leaves only this method; the calling test goes on.
        ASSERT_FALSE(found.empty()) << sequenceName;
        // Taken once, so all the hits name the same part even if an early one changes the sprites.
        const Handle<DisplayObject> part = const_cast<Sprite*>(found.front())->handle();
        for (; times > 0; --times) {
            if (const auto* pair = dynamic_cast<TwinBosses*>(boss_.get())) {
                // The pair passes no hits on by itself here: the twin is picked by name, second
                // for "twinBlue" and first for anything else.
                pair->twins()[sequenceName.starts_with("twinBlue") ? 1 : 0]->hit(1, part);
            } else {
                boss<Boss>().hit(1, part);
            }
        }
    }

    // Waits for the transition to end too, so the boss is fully in the phase on return.
    bool reachesPhase(const BossBehaviour& behaviour, int phaseNumber) {
        return advanceUntil(
            [&] { return behaviour.phaseNumber() == phaseNumber && !behaviour.transitionInProgress(); });
    }

    bool comesToShow(std::string_view sequencePrefix, std::size_t number = 1) {
        return advanceUntil([&] { return count(sequencePrefix) >= number; });
    }

private:
    using Made = std::shared_ptr<std::weak_ptr<FormationObject>>;

    // boss_ is taken from the weak pointer right after the stage is built, so the boss must have
    // been made by then; otherwise std::bad_weak_ptr is thrown.
    BossFight(const std::string& map, const std::string& mode, std::uint64_t seed, const Made& made)
        : TestStage({.classMapping = classesNoting(made),
                     .mode = mode,
                     .enemyMap = "Assets.TiledFormations.Enemies." + setOf(mode) + "." + map,
                     .nonAutoProgressBar = true,
                     .seed = seed}),
          boss_(*made) {
        owner.listen<ProgressChange>([this](const ProgressChange& change) { progress = change.ratio; });
        advanceUntil([this] { return count("spinning") + count("twin") + count("satBoss") > 0; });
    }

    // EASY and NORMAL share one set, so "stage06" in EASY is read from
    // "Assets.TiledFormations.Enemies.Normal.stage06".
    static std::string setOf(const std::string& mode) { return mode == "EXTREME" ? "Extreme" : "Normal"; }

    static ClassMapping classesNoting(const Made& made) {
        ClassMapping classes = enemyClassMapping();
        for (const auto& [name, factory] : bossClassMapping()) {
            // The factory is copied into the lambda, which outlives this loop. If several bosses
            // are made, the last one is noted.
            classes[name] = [made, create = factory](StageContext& context, const EnemyParameters& parameters) {
                auto boss = create(context, parameters);
                *made = boss;
                return boss;
            };
        }
        return classes;
    }

    // Shares ownership, so the boss can still be asked about after the stage has let it go.
    std::shared_ptr<FormationObject> boss_;
};

} // namespace kelbrin::vorthane
