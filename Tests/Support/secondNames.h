// Waiting for the flusher, which tells nobody when it is done, by what it leaves on the disk.
#pragma once

#include "Platform/Files/documents.h"

#include <chrono>
#include <string>
#include <thread>

namespace kelbrin {

// Whether the second name of `name` came to hold `content` within a long while.
inline bool awaitSecondName(const Documents& documents, const std::string& name, const std::string& content) {
    using namespace std::chrono_literals;
    constexpr auto LONG_ENOUGH = 60s;
    constexpr auto BETWEEN_LOOKS = 2ms;
    const auto deadline = std::chrono::steady_clock::now() + LONG_ENOUGH;
    while (true) {
        const Documents::File flushed = documents.readFlushed(name);
        if (flushed.status == Documents::Status::Read && flushed.content == content) {
            return true;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(BETWEEN_LOOKS);
    }
}

} // namespace kelbrin
