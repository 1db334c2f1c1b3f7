// What can still be read of a JSON text that does not decode whole. A decoder gives up on all of it over one stray
// comma; this finds the values that stand whole around the damage, as texts to be decoded one by one.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelbrin::vorthane {

struct ObjectScan {
    struct Member {
        std::string key;
        std::string_view value;
        // Where the value starts in the text.
        std::size_t offset = 0;
    };

    // In the order of the text, up to the first place past which nothing can be told apart.
    std::vector<Member> members;
    // The first thing that is wrong, and where: "it is not JSON from byte 12 on".
    std::optional<std::string> fault;
};

// The members of the object that the text holds. Comments, a comma before the end and text after the object are
// faults, but lose nothing.
ObjectScan scanObject(std::string_view text);

// The texts of the elements of the list that the text holds, up to the first that cannot be told apart.
void forEachElement(std::string_view list, const std::function<void(std::string_view element)>& use);

// For a member whose value could not be decoded.
std::string faultInValueOf(const ObjectScan::Member& member);

} // namespace kelbrin::vorthane
