// Where a mist tile may meet its neighbour with a seam, because no player ever sees it.
#pragma once

namespace maps {

// Column 1 lies wholly outside the 2 : 3 screen, and the window always letterboxes to it, so a seam there is never
// seen. A wedge bank that ends in column 1 just above an empty cell closes there with a lower-right open corner: the
// bottom side edge that would join is one that the lowest Short map leaves out, and a corner would give it more
// corners than its share. The open corner joins its neighbours in column 2 and above as the side edge would, and shows
// a hard edge only at its lower left, toward the map's side. `frameBelow` is 0 for an empty cell.
inline bool mayShowASeamBelow(int column, int frameBelow) {
    return column == 1 && frameBelow == 0;
}

} // namespace maps
