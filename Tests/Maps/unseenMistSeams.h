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
// lower-left open corner closes the bank instead, and shows a hard edge below and to its right. The copies of that
// wedge bank in maps 04, 05 and 07 keep the side edge, so these cells are also let off the rule that copies differ only
// by frames that join alike.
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
