/*
 * Gives a display object a Box2D body that follows it and only detects. The display object leads:
 * `advance` moves it by its velocity and then copies its place and angle to the sensor, in metres.
 * The outline is fixed when the body is made, from the given shapes, else a radius, else the
 * object's size.
 */
#include "Platform/Physics/body.h"

#include "Platform/Time/clock.h"

#include <box2d/box2d.h>

#include <cmath>

namespace kelbrin {
namespace {

// Box2D is tuned for things between a tenth of a metre and ten metres.
constexpr double UNITS_PER_METRE = 64;

float toMetres(double units) {
    return static_cast<float>(units / UNITS_PER_METRE);
}

b2Vec2 toMetres(Point point) {
    return {toMetres(point.x), toMetres(point.y)};
}

float angleOf(const Transform& transform) {
    // Unturned objects get exactly 0; a half turn is axis-aligned too, but its x axis points left,
    // so it goes through `atan2`.
    return transform.isAxisAligned() && transform.xAxis.x > 0
               ? 0
               : static_cast<float>(std::atan2(transform.xAxis.y, transform.xAxis.x));
}

bool hasArea(const Polygon& polygon) {
    double twiceTheArea = 0;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Point from = polygon[index];
        const Point to = polygon[(index + 1) % polygon.size()];
        twiceTheArea += from.x * to.y - to.x * from.y;
    }
    // The sum is twice the area, signed by the winding, so half a square unit is the least that
    // passes: {0, 0}, {1, 0}, {0, 1} just does. Fewer than three points give 0, which keeps them
    // from `Set`.
    return std::abs(twiceTheArea) >= 1;
}

void addFixture(b2Body& body, const b2Shape& shape, CollisionFilter filter) {
    b2FixtureDef fixture;
    fixture.shape = &shape;
    // A sensor reports that it touches but pushes nothing.
    fixture.isSensor = true;
    fixture.filter.categoryBits = filter.categoryBits;
    fixture.filter.maskBits = filter.maskBits;
    body.CreateFixture(&fixture);
}

void addOutline(b2Body& body, const DisplayObject& object, const BodyDefinition& definition) {
    b2PolygonShape polygon;
    // The skin keeps solid bodies apart; on a sensor it would only reach beyond what is drawn.
    polygon.m_radius = 0;
    for (const Polygon& shape : definition.shapes) {
        if (shape.size() <= b2_maxPolygonVertices && hasArea(shape)) {
            b2Vec2 vertices[b2_maxPolygonVertices];
            std::ranges::transform(shape, vertices, [](Point vertex) { return toMetres(vertex); });
            polygon.Set(vertices, static_cast<int>(shape.size()));
            addFixture(body, polygon, definition.filter);
        }
    }
    // Reached without a fixture when no shape was given or none was usable.
    if (body.GetFixtureList()) {
        return;
    }
    if (definition.radius) {
        b2CircleShape circle;
        circle.m_radius = toMetres(*definition.radius);
        addFixture(body, circle, definition.filter);
    } else {
        // `SetAsBox` takes half sizes round the body's origin: an object of 128 by 64 becomes 1 by
        // 0.5.
        polygon.SetAsBox(toMetres(object.width() / 2), toMetres(object.height() / 2));
        addFixture(body, polygon, definition.filter);
    }
}

} // namespace

Body::Body(b2World& world, std::uint64_t serialNumber, DisplayObject& object, BodyDefinition definition)
    : world_(world), serialNumber_(serialNumber), object_(object), userData_(std::move(definition.userData)) {
    // Indexed by the definition's type, so the order must match that enum's.
    constexpr b2BodyType BOX2D_TYPES[] = {b2_staticBody, b2_kinematicBody, b2_dynamicBody};
    b2BodyDef body;
    body.type = BOX2D_TYPES[static_cast<int>(definition.type)];
    body.position = toMetres(object.toContent().origin);
    // Box2D does not update contacts between sleeping bodies, and `SetTransform` wakes none.
    body.allowSleep = false;
    // The way back for `of`. The address must hold as long as the sensor does, hence no copying.
    body.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    sensor_ = world.CreateBody(&body);
    // A mask of 0 meets nothing, so no fixture is made; `advance` still moves the object.
    if (definition.filter.maskBits != 0) {
        addOutline(*sensor_, object, definition);
    }
}

Body::~Body() {
    world_.DestroyBody(sensor_);
}

Body& Body::of(b2Body& sensor) {
    return *reinterpret_cast<Body*>(sensor.GetUserData().pointer);
}

void Body::advance() {
    object_.moveTo(object_.position() + object_.linearVelocity * (1.0 / TICKS_PER_SECOND));
    const Transform toContent = object_.toContent();
    const b2Vec2 position = toMetres(toContent.origin);
    const float angle = angleOf(toContent);
    // An object at rest is left alone, which spares Box2D the update of its bounds.
    if (position != sensor_->GetPosition() || angle != sensor_->GetAngle()) {
        sensor_->SetTransform(position, angle);
    }
}

} // namespace kelbrin
