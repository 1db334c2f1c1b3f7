// What can still be read of a JSON text that does not decode whole. A decoder gives up on all of it over one stray
// comma; this finds the values that stand whole around the damage, as texts to be decoded one by one.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelbrin::vorthane {

struct ObjectScan {
    struct Member {
        std::string key;
        // Up to the end of the text, if the text ends inside it.
        std::string_view value;
        // Where the value starts in the text.
        std::size_t offset = 0;
    };

    // In the order of the text, up to the first place past which nothing can be told apart.
    std::vector<Member> members;
    // The first thing that is wrong, and where: "it is not JSON from byte 12 on".
    std::optional<std::string> fault;
};

// Of the members of the object that the text holds, those with a key that is wanted. Comments, a comma before the end
// and text after the object are faults, but lose nothing.
ObjectScan scanObject(std::string_view text, const std::function<bool(std::string_view key)>& isWanted = nullptr);

// The texts of the elements of the list that the text holds, up to the first that cannot be told apart.
void forEachElement(std::string_view list, const std::function<void(std::string_view element)>& use);

// For a member whose value could not be decoded.
std::string faultInValueOf(const ObjectScan::Member& member);

// Decodes what can be read of a value: what cannot is taken out and, of an object or a list that is cut short, what
// stands whole before the cut is kept. Discarded if nothing can be. Says whether it decoded whole.
bool decodeWhatCanBeRead(std::string_view text, nlohmann::json& kept);

} // namespace kelbrin::vorthane
