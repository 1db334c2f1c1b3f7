/*
 * Owns the top of the display tree and walks it to draw and to count. One top group holds the root
 * and, above it, the native layer; a second, which drawing never visits, holds what is offstage.
 * Drawing goes from parent to child, passing down the transform and the alpha gathered so far, and
 * later children cover earlier ones. Image sheets are checked against their image before they are
 * made.
 */
#include "Platform/Display/display.h"

#include "Platform/Base/fatalError.h"

#include <fmt/core.h>

namespace kelbrin {
namespace {

void drawTree(Canvas& canvas, const DisplayObject& object, const Transform& parentToContent, double parentAlpha) {
    // Alpha multiplies on the way down: 0.5 inside 0.5 draws at 0.25. A value above 1 counts as 1,
    // and at 0 or less the whole branch is skipped.
    const double alpha = parentAlpha * std::min(object.alpha, 1.0);
    if (!object.isVisible || alpha <= 0) {
        return;
    }
    const Transform toContent = parentToContent * object.toParent();
    const Group* group = object.asGroup();
    if (!group) {
        Color color = object.color;
        color.a *= alpha;
        if (color.a > 0) {
            object.draw(canvas, {toContent, color, object.blendMode});
        }
        return;
    }
    if (group->clip) {
        canvas.clipTo(toContent.apply(*group->clip));
    }
    for (const auto& child : group->children()) {
        drawTree(canvas, *child, toContent, alpha);
    }
    if (group->clip) {
        canvas.clipTo(std::nullopt);
    }
}

std::size_t countTree(const DisplayObject& object) {
    std::size_t count = 1;
    if (const Group* group = object.asGroup()) {
        for (const auto& child : group->children()) {
            count += countTree(*child);
        }
    }
    return count;
}

} // namespace

// The root is added before the native layer, and so is drawn beneath it.
Display::Display(const Screen& screen, Graphics& graphics, const Clock& clock, Graveyard& graveyard)
    : screen_(screen), graphics_(graphics), clock_(clock), graveyard_(graveyard),
      everything_(std::make_shared<Group>(*this)), offstage_(std::make_shared<Group>(*this)),
      root_(everything_->addGroup()), nativeLayer_(everything_->addGroup()), touches_(*everything_) {}

Display::~Display() {
    everything_->remove();
    offstage_->remove();
    // Display objects keep a reference to their display, so the graveyard is cleared while this
    // one still exists.
    graveyard_.clear();
}

SharedImageSheet Display::loadImageSheet(const std::string& path, std::vector<Rect> frames) {
    const Texture texture = graphics_.loadImage(path);
    const Rect whole{0, 0, texture.size.width, texture.size.height};
    for (const Rect& frame : frames) {
        // A frame lies inside the image if joining the two leaves the image's rectangle unchanged.
        // In an image 100 wide, a frame from 90 to 110 widens it to 110 and is refused.
        if (frame.width <= 0 || frame.height <= 0 || whole.unitedWith(frame) != whole) {
            throw FatalError(fmt::format("The image {} does not hold the frames described for it.", path));
        }
    }
    return std::make_shared<const ImageSheet>(texture, std::move(frames));
}

SharedImageSheet Display::loadImageSheet(const std::string& path, const FrameGrid& grid) {
    const Size cell{grid.frameSize.width + 2 * grid.border, grid.frameSize.height + 2 * grid.border};
    const Size image = graphics_.loadImage(path).size;
    // A cell at least 1 wide and no wider than the sheet gives at least one column, so the
    // division by columns below cannot be by zero.
    const bool fits = cell.width >= 1 && cell.height >= 1 && cell.width <= grid.sheetSize.width &&
                      grid.sheetSize.width <= image.width &&
                      grid.frameCount * cell.width * cell.height <= image.width * image.height;
    if (!fits) {
        throw FatalError(fmt::format("The image {} does not hold the tiles described for it.", path));
    }
    const int columns = static_cast<int>(grid.sheetSize.width / cell.width);
    std::vector<Rect> frames;
    for (int index = 0; index < grid.frameCount; ++index) {
        // Frames of 32 by 32 with a border of 1 make cells of 34, so a sheet 128 wide has 3
        // columns. Index 4 is then column 1 of row 1, and its frame starts at (35, 35).
        const int row = index / columns;
        frames.push_back({index % columns * cell.width + grid.border, row * cell.height + grid.border,
                          grid.frameSize.width, grid.frameSize.height});
    }
    return loadImageSheet(path, std::move(frames));
}

Rect Display::visibleAreaInRoot() const {
    const Rect area = screen_.visibleArea();
    return Rect::centredOn(area.centre() - root_->position(), area.size());
}

void Display::animate() {
    // By position: a listener may start other sprites.
    for (std::size_t index = 0; index < playing_.size(); ++index) {
        playing_[index]->advance();
    }
    // Stopped sprites leave only after the loop, so that no position shifts during it. The test
    // also brings each sprite's flag into line with whether it stays in the list.
    std::erase_if(playing_, [](const auto& sprite) {
        sprite->isAnimatedByDisplay_ = sprite->isPlaying_;
        return !sprite->isPlaying_;
    });
}

void Display::draw(Canvas& canvas) const {
    drawTree(canvas, *everything_, {}, 1);
}

std::size_t Display::objectCount() const {
    // The two top groups count as well, so a display with nothing added to it gives 4.
    return countTree(*everything_) + countTree(*offstage_);
}

} // namespace kelbrin
