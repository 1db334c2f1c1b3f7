// Real time and memory, as the benchmark reads them.
#pragma once

#include "Pilot/report.h"
#include "Platform/Time/clock.h"

#include <sys/resource.h>

#include <algorithm>
#include <vector>

namespace kelbrin::vorthane::pilot {

class Stopwatch {
public:
    Millis elapsed() const { return std::chrono::steady_clock::now() - start_; }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

inline JsonLine medianAndP99(std::vector<double> samples) {
    std::ranges::sort(samples);
    return {{"median", toHundredths(samples.at(samples.size() / 2))},
            {"p99", toHundredths(samples.at(samples.size() * 99 / 100))}};
}

// The most that this process has ever had resident.
inline double peakMegabytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return toHundredths(static_cast<double>(usage.ru_maxrss) / 1024);
}

} // namespace kelbrin::vorthane::pilot
