#pragma once

#include "Platform/Physics/physics.h"

class b2Body;
class b2World;

namespace kelbrin {

// A display object's sensor in the Box2D world. The object holds it, and drops it when it is removed.
class Body {
public:
    Body(b2World& world, std::uint64_t serialNumber, DisplayObject& object, BodyDefinition definition);
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    ~Body();

    static Body& of(b2Body& sensor);

    // Bodies made later have higher ones.
    std::uint64_t serialNumber() const { return serialNumber_; }
    Collision::Party party() const { return {object_.handle(), userData_}; }

    // Moves the object by one tick of its velocity, and the sensor to the object.
    void advance();

private:
    b2World& world_;
    std::uint64_t serialNumber_;
    DisplayObject& object_;
    std::any userData_;
    b2Body* sensor_;
};

} // namespace kelbrin
