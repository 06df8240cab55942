#include "tools/Timings.h"

#include <algorithm>

void Timings::addSince(Clock::time_point start) {
    milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
}

double Timings::getPercentile(int percent) const {
    if (milliseconds.empty()) return 0;
    std::vector<double> sorted = milliseconds;
    std::ranges::sort(sorted);
    return sorted[(sorted.size() - 1) * percent / 100];
}
