#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace kelbrin {

// Keeps the memory of removed objects until the end of the tick, so that code further up the stack may finish with
// them.
class Graveyard {
public:
    ~Graveyard() { clear(); }

    // Takes a shared_ptr or a unique_ptr to anything; an empty one is fine.
    void bury(std::shared_ptr<const void> object) { buried_.push_back(std::move(object)); }

    void clear() {
        // A destructor may bury more.
        while (!buried_.empty()) {
            const auto object = std::move(buried_.back());
            buried_.pop_back();
        }
    }

private:
    std::vector<std::shared_ptr<const void>> buried_;
};

} // namespace kelbrin
