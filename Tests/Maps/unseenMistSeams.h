// The few mist tiles that may meet their neighbours with a seam, because no player ever sees them.
#pragma once

#include <algorithm>
#include <string>

namespace maps {

struct MistCell {
    std::string map; // As a MapFile names it.
    int row, column;

    bool operator==(const MistCell&) const = default;
};

// Column 1 lies wholly outside the 2 : 3 screen, and the window always letterboxes to it, so a seam there is never
// seen. In these cells a wedge bank ends in column 1 just above an empty cell. The frame that would join there, a
// bottom side edge, is one that the Short map leaves out, and a corner would give it more corners than its share; a
// lower-right open corner closes the bank instead. It joins its neighbour in column 2 as the side edge would, so the
// copies of that wedge bank that keep the side edge differ from it only on the side facing out of the map, and it
// shows a hard edge only along its bottom, toward the map's side.
inline const MistCell UNSEEN_MIST_SEAMS[] = {
    {"SpaceMist/spaceMist01ShortWideSubstituted", 38, 1},
    {"SpaceMist/spaceMist01ShortWideSubstituted", 41, 1},
    {"SpaceMist/spaceMist01WideSubstituted", 39, 1},
    {"SpaceMist/spaceMist01WideSubstituted", 42, 1},
};

inline bool mayShowASeam(const MistCell& cell) {
    return std::ranges::count(UNSEEN_MIST_SEAMS, cell) > 0;
}

} // namespace maps
