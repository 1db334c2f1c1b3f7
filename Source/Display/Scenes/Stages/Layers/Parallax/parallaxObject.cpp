/*
 * Turns a tiled row and an x into a place in the layer's group and puts there the image that the
 * derived class supplies through createImage(). While that image exists, as it does after loop(),
 * activate() changes nothing.
 */
#include "Display/Scenes/Stages/Layers/Parallax/parallaxObject.h"

#include "Utilities/graphicsUtils.h"

namespace kelbrin::vorthane {

ParallaxObject::ParallaxObject(const TiledLayer& layer, const ParallaxPlacement& placement)
    : displayLayer_(layer.displayLayer), rotation_(placement.rotation), scale_(placement.scale * placement.screenScale),
      tint_(graphicsUtils::mutiplyThreeHexColorsAndConvertToRgb(placement.tint, layer.details.tint,
                                                                layer.settings().DEFAULT_TINT)) {
    const double rowHeight = layer.settings().VERTICAL_PIXELS_PER_TILED_ROW * placement.screenScale;
    tiledRow = placement.tiledRow;
    // The centre of the row, counted up from the bottom: with rows 100 high and a content height
    // of 480, row 1 is at 430 and row 2 at 330.
    yActivate = (0.5 - tiledRow) * rowHeight + CONTENT_HEIGHT;
    x = placement.x * placement.screenScale;
    zOrder = placement.zOrder;
}

void ParallaxObject::activate() {
    if (image_) {
        return;
    }
    image_ = createImage(*displayLayer_);
    image_->moveTo({x, yActivate});
    image_->rotation = rotation_;
    image_->setScale(scale_);
    image_->color = tint_;
    if (toBack) {
        image_->toBack();
    }
}

void ParallaxObject::deactivate(bool /*fromLoop*/) {
    image_.remove();
}

void ParallaxObject::loop(double loopLength) {
    // The activation threshold and the image's y both come from yActivate, so they have to move
    // together.
    yActivate -= loopLength;
    if (image_) {
        image_->moveTo({x, yActivate});
    }
}

} // namespace kelbrin::vorthane
