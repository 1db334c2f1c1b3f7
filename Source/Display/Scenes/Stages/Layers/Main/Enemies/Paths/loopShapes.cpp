/*
 * Assembles closed loops with a way in and a way out, from corner points and beat counts. The loop
 * starts and ends at the same point, so it can be repeated without a jump. Sides fire at the
 * starts of their beats, which leaves each shared corner to the side that departs from it.
 */
#include "Display/Scenes/Stages/Layers/Main/Enemies/Paths/loopShapes.h"

namespace kelbrin::vorthane {

// With 3 beats, both directions fire at 0, 1/3 and 2/3. The last return to `near` has no further
// repeat to fire there, so the exit adds that shot at its own start.
PathSections shuttle(Point entry, Point near, Point far, int beats) {
    return {
        Course(entry).lineTo(near),
        Course(near).lineTo(far, atStartsOfBeats(beats)).lineTo(near, atStartsOfBeats(beats)),
        Course(near).lineTo(entry, beats > 0 ? FiringList{0} : FiringList{}),
    };
}

PathSections verticalShuttle(double lane, double top, double bottom, int beats) {
    return shuttle(at(lane, ENTRY_HEIGHT), at(lane, top), at(lane, bottom), beats);
}

PathSections horizontalShuttle(double entryLane, double lane, double y, int beats) {
    return shuttle(at(entryLane, y), at(lane, y), at(-lane, y), beats);
}

PathSections boxFromSide(double entryLane, Point topLeft, Point bottomRight, double exitLane, const BoxFiring& firing) {
    const FiringList across = atStartsOfBeats(firing.beatsAcross);
    const FiringList down = atStartsOfBeats(firing.beatsDown);
    return {
        Course(at(entryLane, topLeft.y)).lineTo(topLeft, firing.leadIn),
        Course(topLeft)
            .lineTo({bottomRight.x, topLeft.y}, across)
            .lineTo(bottomRight, down)
            .lineTo({topLeft.x, bottomRight.y}, across)
            .lineTo(topLeft, down),
        Course(topLeft).lineTo(at(exitLane, topLeft.y), firing.exit),
    };
}

PathSections boxFromTop(int index, double top, double bottom, int beatsDown) {
    constexpr int LANES[] = {-2, -1, -1, -2}; // the last two are mirrored
    constexpr int EXIT_LANE = -3;
    const int lane = LANES[index];
    // Neighbouring lanes are one beat apart, unless the box is silent.
    const int beatsPerLane = beatsDown > 0 ? 1 : 0;
    // The exit below follows the same rule: from lane -1 it has two beats, over lanes -1 and -2,
    // and from lane -2 just one.
    const FiringList across = atStartsOfBeats(beatsPerLane);
    const FiringList down = atStartsOfBeats(beatsDown);
    const Point corner = at(lane, top);
    const PathSections onTheLeft{
        Course(at(lane, ENTRY_HEIGHT)).lineTo(corner),
        Course(corner)
            .lineTo(at(lane, bottom), down)
            .lineTo(at(lane + 1, bottom), across)
            .lineTo(at(lane + 1, top), down)
            .lineTo(corner, across),
        Course(corner).lineTo(at(EXIT_LANE, top), atStartsOfBeats(beatsPerLane * (lane - EXIT_LANE))),
    };
    // Index 2 flips the box between lanes -1 and 0 to lie between 1 and 0, and index 3 flips the
    // outer one. The exit changes sides along with them.
    return mirroredIf(index >= 2, onTheLeft);
}

} // namespace kelbrin::vorthane
