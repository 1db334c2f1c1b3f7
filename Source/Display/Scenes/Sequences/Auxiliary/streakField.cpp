/*
 * Scatters each layer's sprites over a strip two content heights tall and moves the layer's group
 * down every frame. A sprite that passes the wrap line jumps up by the strip's height, so the
 * strip never runs out. The order sorted in the constructor lets advance test one candidate
 * instead of the whole layer.
 */
#include "Display/Scenes/Sequences/Auxiliary/streakField.h"

#include "Specifications/gameConstants.h"

namespace kelbrin::vorthane {
namespace {

constexpr int SCATTER = static_cast<int>(CONTENT_HEIGHT);
constexpr double FIELD_HEIGHT = 2 * SCATTER;
constexpr double Y_WRAP = 1.5 * CONTENT_HEIGHT;

} // namespace

StreakField::StreakField(Engine& engine, const Looks& looks, const SpriteMaker& makeSprite) : Prop(engine) {
    for (std::size_t index = 0; index < layers_.size(); ++index) {
        Layer& layer = layers_[index];
        layer.look = looks[index];
        layer.group = group()->addGroup();
        // Each later layer goes behind those before it, which leaves the first in front.
        layer.group->toBack();
        for (int made = 0; made < layer.look.spriteCount; ++made) {
            const auto& sprite = layer.sprites.emplace_back(makeSprite(*layer.group, index));
            sprite->y = engine.random.between(-SCATTER, SCATTER);
            sprite->setScale(layer.look.scale);
        }
        std::ranges::sort(layer.sprites, {}, [](const auto& sprite) { return std::pair{-sprite->y, sprite->x}; });
    }
}

void StreakField::startMoving() {
    owner().listen<EnterFrame>([this] { std::ranges::for_each(layers_, &Layer::advance); });
}

void StreakField::stopMoving() {
    owner().stopListening<EnterFrame>();
}

void StreakField::setSpriteWidth(double share) {
    for (const Layer& layer : layers_) {
        for (const auto& sprite : layer.sprites) {
            sprite->xScale = share * layer.look.scale;
        }
    }
}

void StreakField::Layer::advance() {
    group->y += TICK.count() * look.speed;
    // With a content height of H, a sprite that reaches 1.5 H jumps to -0.5 H and becomes the last
    // in the ring. The loop catches several that are due in one frame.
    while (sprites[nextToWrap]->y + group->y >= Y_WRAP) {
        sprites[nextToWrap]->y -= FIELD_HEIGHT;
        nextToWrap = (nextToWrap + 1) % sprites.size();
    }
}

} // namespace kelbrin::vorthane
