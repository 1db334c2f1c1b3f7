/*
 * Finds the guns on the screen and turns the display into glimpses that are handed on late.
 * findGuns has to succeed first, because look and centreOfGun read the gun and the button that it
 * keeps. Each look matches the layer's objects against those of the look before, gives new ones
 * the next id, and puts its glimpse at the back of a queue. The front comes out once it is
 * REACTION_TICKS old, one glimpse a call at most.
 */
#include "Pilot/Fight/eyes.h"

#include "Support/onScreen.h"
#include "Utilities/lanes.h"

namespace kelbrin::vorthane::pilot {
namespace {

constexpr Rect SCREEN{-CONTENT_WIDTH / 2, 0, CONTENT_WIDTH, CONTENT_HEIGHT};

bool isShown(const DisplayObject& object) {
    return !object.isRemoved() && object.isVisible && object.alpha > 0;
}

} // namespace

// Starts from nothing: the ids, followed things and waiting glimpses of an earlier stage are
// dropped even if no guns are found.
bool Eyes::findGuns(const Display& display) {
    *this = {};
    const DisplayObject* const gun = findNamed(display, "gun3");
    if (!gun) {
        return false;
    }
    middleGun_ = gun->shared_from_this();
    for (const auto& part : gun->parent()->children()) {
        const auto sprite = std::dynamic_pointer_cast<const Sprite>(part);
        if (sprite && sprite->sequence().name.starts_with("button")) {
            button_ = sprite;
        }
    }
    return button_ != nullptr;
}

bool Eyes::seeGuns() const {
    if (!middleGun_ || !isShown(*middleGun_)) {
        return false;
    }
    // The fleet's own group is left out: it blinks after a revival.
    for (const Group* group = middleGun_->parent()->parent(); group; group = group->parent()) {
        if (!isShown(*group)) {
            return false;
        }
    }
    return true;
}

Point Eyes::centreOfGun(int lane) const {
    return middleGun_->contentBounds().centre() + Point{lanes::lane[lane].xCenter, 0};
}

std::optional<Glimpse> Eyes::look(std::int64_t now) {
    Glimpse& glimpse = glimpses_.emplace_back(Glimpse{now, powerLevel()});
    std::swap(followed_, followedBefore_);
    followed_.clear();
    const Group& mainLayer = *middleGun_->parent()->parent();
    glimpse.sightings.reserve(mainLayer.children().size());
    for (const auto& object : mainLayer.children()) {
        // Followed before the test for visibility, so that a thing keeps its id while it is hidden
        // or off the screen.
        const Followed& thing = followed_.emplace_back(follow(object));
        if (!thing.kind || !isShown(*object)) {
            continue;
        }
        const Point centre = object->toParent().origin;
        if (Rect::centredOn(centre, thing.kind->size).overlaps(SCREEN)) {
            glimpse.sightings.push_back({thing.id, thing.kind, centre});
        }
    }

    if (now - glimpses_.front().time < REACTION_TICKS) {
        return std::nullopt;
    }
    Glimpse oldest = std::move(glimpses_.front());
    glimpses_.pop_front();
    return oldest;
}

Eyes::Followed Eyes::follow(const std::shared_ptr<DisplayObject>& object) {
    for (Followed& known : followedBefore_) {
        if (known.object == object) {
            return std::move(known);
        }
    }
    const auto* sprite = dynamic_cast<const Sprite*>(object.get());
    return {object, ++lastId_, sprite ? kindThatLooksLike(sprite->sequence().name) : nullptr};
}

// The level is read when the glimpse is taken and waits in the queue with it, so a change of power
// is noticed as late as the rest.
int Eyes::powerLevel() const {
    const std::string& look = button_->sequence().name;
    return look.ends_with("Ultra") ? 3 : look.ends_with("Hyper") ? 2 : 1;
}

} // namespace kelbrin::vorthane::pilot
