// What a sprite sheet holds: its frames, how each is painted, and the animations made of them.
#pragma once

#include "Toolkit/canvas.h"

#include <optional>
#include <string>

namespace art {

// Called on any thread, with an empty canvas of the frame's size.
using Painter = std::function<void(Canvas&)>;

// A top-left corner in the sheet.
struct Place {
    int x = 0;
    int y = 0;
};

struct Frame {
    std::string name;
    int width = 0;
    int height = 0;
    Painter paint;
    std::vector<Points> outline; // Convex polygons of up to 8 corners; with none, the frame's box.
    bool traced = false;         // The outline is instead traced round what is opaque.
    std::optional<Place> place;  // Either every frame of a sheet has one, or they are all packed.
};

enum class Play { ForEver = 0, Once = 1 };

struct Sequence {
    std::string name;
    std::vector<std::string> frames;
    int time = 0;
    Play play = Play::ForEver;
};

struct Sheet {
    std::string folder;
    std::string name;
    int width = 1024;
    int height = 0; // 0: as high as the frames need.
    int scale = 2;  // Pixels to the unit while painting; 4 gives smoother detail at four times the cost.
    std::string imageSuffix = "_UntitledSheet";
    std::vector<Frame> frames; // In index order.
    std::vector<Sequence> sequences;

    // Adds the frames stem + "1" to stem + count; `paint` is told which one it paints, counting from 0.
    void addSeries(const std::string& stem, int count, int frameWidth, int frameHeight,
                   const std::function<void(Canvas&, int)>& paint, bool traced = false);
    // Gives the `count` frames added last this outline.
    void outlineLast(int count, const Points& outline);
    // Throws if there is none of that name.
    Frame& frame(const std::string& frameName);
};

// The names stem + number + suffix.
std::vector<std::string> numbered(const std::string& stem, const std::vector<int>& numbers,
                                  const std::string& suffix = "");

} // namespace art
