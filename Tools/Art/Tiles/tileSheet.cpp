/*
 * Paints each tile on a canvas of its own, samples that into a slightly larger one and draws the
 * result into its grid cell. The work sits in the painter that the returned picture carries, so
 * nothing is painted until that runs.
 */
#include "Tiles/tileSheet.h"

#include "Toolkit/palette.h"

namespace art {
namespace {

constexpr int MARGIN = 2;
constexpr int PITCH = TILE_SIDE + 2 * MARGIN;

Canvas extruded(const Canvas& tile) {
    Canvas result(PITCH, PITCH, tile.scale());
    result.shade([&](Vec point) {
        // Clamping gives a point in the margin, such as -33, the tile's outermost pixel.
        const auto index = [&](double along) {
            return static_cast<int>(std::clamp((along + HALF_TILE) * tile.scale(), 0.0, tile.columns() - 1.0));
        };
        const Canvas::Pixel& pixel = tile.pixel(index(point.x), index(point.y));
        // Pixels hold colour already multiplied by alpha, so it is divided out here, which a clear
        // pixel would not allow.
        return pixel.a > 0 ? Colour{pixel.r, pixel.g, pixel.b, pixel.a}.lit(1 / pixel.a) : CLEAR;
    });
    return result;
}

} // namespace

Picture tileSheet(const std::string& name, int columns, int rows, const std::function<void(Canvas&, int)>& paint) {
    const Painter paintAll = [=](Canvas& sheet) {
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                Canvas tile(TILE_SIDE, TILE_SIDE, sheet.scale());
                paint(tile, row * columns + column + 1);
                sheet.draw(extruded(tile), sheet.bounds().low + Vec{column + 0.5, row + 0.5} * PITCH);
            }
        }
    };
    return {"Profile3/" + name, columns * PITCH, rows * PITCH, paintAll};
}

} // namespace art
