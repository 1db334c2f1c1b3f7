/*
 * Answers questions about the machine the program runs on: whether a server can be reached,
 * whether a web page opens, what the device is and where the executable lies. A connectivity check
 * passes from the waiting caller to a detached thread, which looks the name up and tries its
 * addresses in turn. The two share only the task's result, so either may finish first.
 */
#include "Platform/Desktop/desktopSystem.h"

#include "Platform/Desktop/sdl.h"

#include <netdb.h>
#include <sys/socket.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <future>
#include <iostream>
#include <thread>

namespace kelbrin {
namespace {

bool connectsTo(const addrinfo& address, Millis timeout) {
    const int handle = ::socket(address.ai_family, address.ai_socktype | SOCK_CLOEXEC, address.ai_protocol);
    if (handle < 0) {
        return false;
    }
    const auto microseconds = std::chrono::duration_cast<std::chrono::microseconds>(timeout).count();
    // The microseconds must stay below a million, so 2500 ms becomes 2 s and 500,000 µs. On Linux
    // this send limit bounds connect as well; zero would mean no limit.
    const timeval limit{microseconds / 1'000'000, microseconds % 1'000'000};
    ::setsockopt(handle, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    const bool isConnected = ::connect(handle, address.ai_addr, address.ai_addrlen) == 0;
    ::close(handle);
    return isConnected;
}

bool probe(const std::string& host, int port, Millis timeout) {
    const addrinfo wanted{.ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found) != 0) {
        return false;
    }
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> addresses{found, ::freeaddrinfo};
    // Each address has the whole timeout to itself, so three silent ones at 1000 ms keep this
    // thread busy for three seconds.
    for (const addrinfo* address = addresses.get(); address; address = address->ai_next) {
        if (connectsTo(*address, timeout)) {
            return true;
        }
    }
    return false;
}

} // namespace

bool DesktopSystem::canConnect(const std::string& host, int port, Millis timeout) {
    // A name look-up cannot be given a time limit, so the probe runs on a thread that may be left to finish alone.
    std::packaged_task<bool()> task{[host, port, timeout] { return probe(host, port, timeout); }};
    // Taken before the task is moved away. Unlike a future from std::async, this one does not wait
    // for the thread when it is destroyed.
    std::future<bool> answer = task.get_future();
    std::thread{std::move(task)}.detach();
    return answer.wait_for(timeout) == std::future_status::ready && answer.get();
}

bool DesktopSystem::openUrl(const std::string& url) {
    return isWebAddress(url) && SDL_OpenURL(url.c_str()) == 0;
}

bool isWebAddress(std::string_view url) {
    // Compared as unsigned, or the bytes of UTF-8 letters would be negative and count as blanks.
    // The scheme must be in lower case.
    return (url.starts_with("http://") || url.starts_with("https://")) &&
           std::ranges::none_of(url, [](unsigned char byte) { return byte <= ' ' || byte == 0x7F; });
}

Device describeDesktop(const Application& application) {
    utsname machine{};
    ::uname(&machine);
    return {.platformName = SDL_GetPlatform(), .architecture = machine.machine, .appVersion = application.version};
}

std::filesystem::path folderOfExecutable() {
    const sdl::String folder{SDL_GetBasePath()};
    // SDL gives null where it cannot tell; the working folder then stands in.
    return folder ? folder.get() : ".";
}

void StandardErrorConsole::print(std::string_view line) {
    std::cerr << line << '\n';
}

} // namespace kelbrin
