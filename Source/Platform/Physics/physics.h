#pragma once

#include "Platform/Display/displayObject.h"

#include <any>
#include <cstdint>
#include <vector>

namespace kelbrin {

class Dispatcher;

// Two bodies meet when each one's mask holds the other's category, and at least one of them is dynamic.
struct CollisionFilter {
    std::uint16_t categoryBits = 0;
    std::uint16_t maskBits = 0;
};

enum class BodyType { Static, Kinematic, Dynamic };

// Convex, three to eight vertices in either order, from the object's centre.
using Polygon = std::vector<Point>;

// Every body is a sensor that follows its object's place and rotation, but not its scale.
struct BodyDefinition {
    BodyType type = BodyType::Dynamic;
    // With the default the body meets nothing and only moves its object.
    CollisionFilter filter;
    // The outline: these polygons, else a circle of this radius, else the object's box.
    std::vector<Polygon> shapes;
    std::optional<double> radius;
    // Handed back in every Collision.
    std::any userData;
};

enum class CollisionPhase { Began, Ended };

// Sent on the dispatcher, once for a pair of bodies however many polygons they have, and only while both are on the
// display. Listeners may add and remove bodies.
struct Collision {
    struct Party {
        Handle<DisplayObject> object;
        std::any userData;
    };

    CollisionPhase phase;
    Party object1;
    Party object2;
};

// Moves display objects by their `linearVelocity` and reports their contacts. There is no gravity and nothing bounces.
class Physics {
public:
    explicit Physics(Dispatcher& dispatcher);
    ~Physics();

    // Nothing moves or meets until this is called.
    void start() { isRunning_ = true; }

    // The body goes with the object. It replaces one that the object already has.
    void addBody(const Handle<DisplayObject>& object, BodyDefinition definition);

    void step();
    std::size_t bodyCount() const;

private:
    struct World;

    Dispatcher& dispatcher_;
    std::unique_ptr<World> world_;
    bool isRunning_ = false;
};

} // namespace kelbrin
