// Looks at the stage at a steady rate, and passes on what it saw only when the time to react has gone by.
#pragma once

#include "Pilot/Fight/kinds.h"
#include "Pilot/player.h"

#include <deque>

namespace kelbrin::vorthane::pilot {

inline constexpr int TICKS_BETWEEN_GLIMPSES = 3;

struct Sighting {
    // The same for as long as the eye can follow the thing.
    int id;
    const Kind* kind;
    // In the stage's coordinates.
    Point centre;
};

struct Glimpse {
    std::int64_t time = 0;
    // By the colour of the guns' buttons.
    int powerLevel = 1;
    std::vector<Sighting> sightings;
};

class Eyes {
public:
    // Whether a stage with its guns is on the screen. It must be, for everything else.
    bool findGuns(const Display& display);
    bool seeGuns() const;
    // In content coordinates.
    Point centreOfGun(int lane) const;

    // Takes a glimpse, and gives the one that the brain has caught up with.
    std::optional<Glimpse> look(std::int64_t now);

private:
    struct Followed {
        // Held, so that no other object can come to have its address.
        std::shared_ptr<const DisplayObject> object;
        int id;
        const Kind* kind;
    };

    Followed follow(const std::shared_ptr<DisplayObject>& object);
    int powerLevel() const;

    std::shared_ptr<const DisplayObject> middleGun_;
    std::shared_ptr<const Sprite> button_;
    std::vector<Followed> followed_;
    std::vector<Followed> followedBefore_;
    int lastId_ = 0;
    std::deque<Glimpse> glimpses_;
};

} // namespace kelbrin::vorthane::pilot
