// Loads the sprite sheets ahead of their first use, and keeps the props that the sequences borrow, so that nothing is
// loaded or built in the middle of an animation.
#pragma once

#include "Display/Scenes/Sequences/Auxiliary/beams.h"
#include "Display/Scenes/Sequences/Auxiliary/expandingStar.h"
#include "Display/Scenes/Sequences/Auxiliary/flyingFleet.h"
#include "Display/Scenes/Sequences/Auxiliary/summaryStar.h"
#include "Platform/Base/fatalError.h"

#include <functional>
#include <tuple>

namespace kelbrin::vorthane {

inline constexpr int STAR_COUNT = 3;

// A borrowed prop. Letting go of it gives it back.
template <class Kind>
using Loan = std::unique_ptr<Kind, std::function<void(Kind*)>>;

// It must outlive its loans.
class DisplayCache {
public:
    DisplayCache(Engine& engine, SpriteUtils& spriteUtils, const PowerUpSystem& powerUpSystem);

    void cacheSpriteSheets1(Group& group);
    void cacheSpriteSheets2(Group& group);
    void cacheSpriteSheets3(Group& group);
    // Builds the props, which wait unseen in `poolGroup` between loans.
    void cacheObjects(Group& poolGroup);
    // Only while nothing is on loan.
    void clean();

    // Empty while that prop is on loan. It stays unseen until its `show`. Only the stars have an index above 1.
    template <class Kind>
    Loan<Kind> requestObjectOfType(int index = 1) {
        Entry<Kind>& entry = entryOf<Kind>(index);
        if (!std::exchange(entry.available, false)) {
            return nullptr;
        }
        entry.object->group()->isVisible = true;
        return {entry.object.get(), [this, index](Kind*) { yieldObjectOfType<Kind>(index); }};
    }

    // For a sequence, which cannot do without: moves the prop to the top of `layer`, or throws FatalError.
    template <class Kind>
    Loan<Kind> borrowInto(Group& layer, int index = 1) {
        Loan<Kind> loan = requestObjectOfType<Kind>(index);
        if (!loan) {
            throw FatalError("Two sequences need the same prop.");
        }
        layer.insert(loan->group());
        return loan;
    }

private:
    template <class Kind>
    struct Entry {
        std::unique_ptr<Kind> object;
        bool available = true;
    };
    template <class Kind>
    using Shelf = std::vector<Entry<Kind>>;

    template <class Kind>
    Entry<Kind>& entryOf(int index) {
        return std::get<Shelf<Kind>>(pool_).at(index - 1);
    }

    template <class Kind>
    void yieldObjectOfType(int index) {
        Entry<Kind>& entry = entryOf<Kind>(index);
        entry.available = true;
        entry.object->restore();
        shelve(*entry.object);
    }

    template <class Kind, class... Arguments>
    void enter(int count, Arguments&... arguments);
    void shelve(Prop& prop);
    void keepWarm(Handle<DisplayObject> object);

    Engine& engine_;
    SpriteUtils& spriteUtils_;
    const PowerUpSystem& powerUpSystem_;
    std::vector<Handle<DisplayObject>> warmUpObjects_;
    Handle<Group> poolGroup_;
    std::tuple<Shelf<Beams>, Shelf<FlyingFleet>, Shelf<ExpandingStar>, Shelf<SummaryStar>> pool_;
};

} // namespace kelbrin::vorthane
