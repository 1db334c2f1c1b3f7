/*
 * Arranges the frames of a sheet without overlap by tracking the largest empty rectangles left.
 * Each placed frame is cut out of every rectangle it touches, and the next goes into the highest
 * one that holds it. If a whole arrangement fails, another order or a narrower gap is tried, and
 * an exception follows when none works.
 */
#include "Toolkit/packer.h"

#include <stdexcept>

namespace art {
namespace {

constexpr int TALLEST_SHEET = 2048;

// `right` and `bottom` lie just outside, so rectangles that merely touch do not overlap.
struct Space {
    int left, top, right, bottom;

    bool overlaps(const Space& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

// `spaces` are the largest empty rectangles, which may overlap one another.
std::vector<Space> without(const std::vector<Space>& spaces, const Space& taken) {
    std::vector<Space> result;
    for (const Space& space : spaces) {
        if (!space.overlaps(taken)) {
            result.push_back(space);
            continue;
        }
        // Up to four strips remain, left, right, above and below, each as long as the space
        // allows. Taking 30 x 20 from the top left corner of 100 x 100 leaves 70 x 100 on the
        // right and 100 x 80 below; the other two are empty and dropped.
        for (const Space rest : {Space{space.left, space.top, taken.left, space.bottom},
                                 Space{taken.right, space.top, space.right, space.bottom},
                                 Space{space.left, space.top, space.right, taken.top},
                                 Space{space.left, taken.bottom, space.right, space.bottom}}) {
            const auto holdsRest = [&](const Space& other) {
                return other.left <= rest.left && other.top <= rest.top && other.right >= rest.right &&
                       other.bottom >= rest.bottom;
            };
            if (rest.left < rest.right && rest.top < rest.bottom && std::ranges::none_of(result, holdsRest))
                result.push_back(rest);
        }
    }
    return result;
}

// Puts each frame in turn as high, and then as far left, as it will go.
bool placeAll(const std::vector<Frame*>& frames, int width, int height, int gap) {
    // Each frame claims a gap on its right and below. Enlarging the sheet by one gap lets the last
    // of these hang over the edge, so a frame as wide as the sheet still fits.
    std::vector<Space> spaces = {{0, 0, width + gap, height + gap}};
    for (Frame* frame : frames) {
        std::ranges::sort(spaces, {}, [](const Space& space) { return std::pair(space.top, space.left); });
        const auto space = std::ranges::find_if(spaces, [&](const Space& s) {
            return s.right - s.left >= frame->width + gap && s.bottom - s.top >= frame->height + gap;
        });
        if (space == spaces.end())
            return false;
        const Place place = {space->left, space->top};
        // A failed attempt leaves places behind, but the next one starts again with every frame
        // and overwrites them.
        frame->place = place;
        spaces = without(spaces, {place.x, place.y, place.x + frame->width + gap, place.y + frame->height + gap});
    }
    return true;
}

bool placeAll(Sheet& sheet) {
    // Prefers the wider gap, and for each gap tries the tallest frames first, then the widest. The
    // stable sort keeps equal frames in their given order.
    for (const int gap : {2, 1}) {
        for (const auto side : {&Frame::height, &Frame::width}) {
            std::vector<Frame*> frames;
            for (Frame& frame : sheet.frames)
                frames.push_back(&frame);
            std::ranges::stable_sort(frames, std::greater(), side);
            if (placeAll(frames, sheet.width, sheet.height > 0 ? sheet.height : TALLEST_SHEET, gap))
                return true;
        }
    }
    return false;
}

} // namespace

void pack(Sheet& sheet) {
    // Places are kept only if every frame has one; otherwise all frames are placed anew, including
    // those that had a place.
    const bool placed = std::ranges::all_of(sheet.frames, [](const Frame& frame) { return frame.place.has_value(); });
    if (!placed && !placeAll(sheet))
        throw std::runtime_error("the frames of " + sheet.name + " do not fit");
    // A height of 0 asks for one that fits: it becomes the lowest frame's bottom edge, without the
    // gap, and stays 0 if there are no frames.
    if (sheet.height == 0) {
        for (const Frame& frame : sheet.frames)
            sheet.height = std::max(sheet.height, frame.place->y + frame.height);
    }
}

} // namespace art
