// Three layers of sprites that stream down the screen without end, the nearest the fastest. A frame moves three groups
// and the few sprites that have left the screen, never all of them.
#pragma once

#include "Display/Scenes/Sequences/Auxiliary/prop.h"

#include <array>

namespace kelbrin::vorthane {

class StreakField : public Prop {
protected:
    struct LayerLook {
        int spriteCount;
        double scale;
        // Units a millisecond.
        double speed;
    };
    // The nearest first.
    using Looks = std::array<LayerLook, 3>;
    // Makes one sprite of the layer with that index, from 0, and gives it its x.
    using SpriteMaker = std::function<Handle<DisplayObject>(Group& group, std::size_t layerIndex)>;

    StreakField(Engine& engine, const Looks& looks, const SpriteMaker& makeSprite);

    void startMoving();
    void stopMoving();
    // As a share of the full width.
    void setSpriteWidth(double share);

private:
    struct Layer {
        LayerLook look{};
        Handle<Group> group;
        // The lowest on the screen first, counting from `nextToWrap` and round again.
        std::vector<Handle<DisplayObject>> sprites;
        std::size_t nextToWrap = 0;

        void advance();
    };

    std::array<Layer, std::tuple_size_v<Looks>> layers_;
};

} // namespace kelbrin::vorthane
