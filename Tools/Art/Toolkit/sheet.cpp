/*
 * Fills a sheet's list of frames, finds or adjusts those already in it, and builds the numbered
 * names by which sequences refer to them.
 */
#include "Toolkit/sheet.h"

namespace art {

void Sheet::addSeries(const std::string& stem, int count, int frameWidth, int frameHeight,
                      const std::function<void(Canvas&, int)>& paint, bool traced) {
    for (int step = 0; step < count; ++step) {
        // The painter runs long after this call has returned, so it captures copies of `paint` and
        // `step`.
        frames.push_back({.name = stem + std::to_string(step + 1),
                          .width = frameWidth,
                          .height = frameHeight,
                          .paint = [=](Canvas& canvas) { paint(canvas, step); },
                          .traced = traced});
    }
}

void Sheet::outlineLast(int count, const Points& outline) {
    // `count` must not exceed the number of frames.
    for (auto frame = frames.end() - count; frame != frames.end(); ++frame)
        frame->outline = {outline};
}

Frame& Sheet::frame(const std::string& frameName) {
    // With no match the offset equals the size, which makes `at` throw. The reference holds only
    // until `frames` grows.
    return frames.at(std::ranges::find(frames, frameName, &Frame::name) - frames.begin());
}

std::vector<std::string> numbered(const std::string& stem, const std::vector<int>& numbers, const std::string& suffix) {
    std::vector<std::string> names;
    for (const int number : numbers)
        names.push_back(stem + std::to_string(number) + suffix);
    return names;
}

} // namespace art
