// An empty EASY stage, where TURBO halves every speed and ULTRA leaves it as it is, and into which a test sends
// enemies.
#pragma once

#include "Display/Scenes/Stages/Layers/Main/Enemies/Types/enemy.h"
#include "Display/Scenes/Stages/Layers/Main/Enemies/enemyClassMapping.h"
#include "Support/testStage.h"

#include <gmock/gmock.h>

namespace kelbrin::vorthane {

class EnemyStage : public TestStage {
public:
    EnemyStage() : TestStage({.classMapping = enemyClassMapping()}) {}

    std::shared_ptr<FormationObject> create(const std::string& tiledName, const EnemyParameters& parameters) {
        return classMapping.at(tiledName)(context(), parameters);
    }

    std::shared_ptr<Enemy> launch(const std::string& tiledName, const EnemyParameters& parameters) {
        auto enemy = std::dynamic_pointer_cast<Enemy>(create(tiledName, parameters));
        enemy->activate();
        return enemy;
    }

    template <class Object, class... Arguments>
    std::shared_ptr<Object> put(Arguments... arguments) {
        auto object = std::make_shared<Object>(context(), arguments...);
        object->activate();
        return object;
    }

    bool waitFor(std::string_view sequencePrefix) {
        return advanceUntil([&] { return !sprites(sequencePrefix).empty(); });
    }

    std::vector<Point> placesOf(std::string_view sequencePrefix) const {
        std::vector<Point> places;
        for (const Sprite* sprite : sprites(sequencePrefix)) {
            places.push_back(sprite->position());
        }
        return places;
    }

    double score() const { return core.scoringSystem.getStageScore(); }

    // As long as the fleet has stayed in TURBO and claimed no pod.
    double damageTaken() const {
        return (1 - core.powerUpSystem.balance()) *
               core.gameConstants.DAMAGE_REQUIRED_TO_GO_DOWN_FROM_FRESH_TURBO_TO_DEAD;
    }
};

inline auto isAt(double x, double y, double tolerance = 0.01) {
    return testing::FieldsAre(testing::DoubleNear(x, tolerance), testing::DoubleNear(y, tolerance));
}

} // namespace kelbrin::vorthane
