/*
 * Collects durations in one flat list, with breaks stored as indices into it, and reads
 * percentiles from the whole or from windows within a row.
 */
#include "tools/Timings.h"

#include <algorithm>

double Timings::addSince(Clock::time_point start) {
    const double taken = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    add(taken);
    return taken;
}

void Timings::add(double taken) {
    milliseconds.push_back(taken);
}

void Timings::addBreak() {
    // Leading and repeated breaks are dropped: 1, 1, 1, break, break, 5 stores only the index 3.
    if (!milliseconds.empty() && (breaks.empty() || breaks.back() != milliseconds.size()))
        breaks.push_back(milliseconds.size());
}

// Takes a copy because `nth_element` reorders it. The index rounds down: of three times, the p99
// is at 2 * 99 / 100 = 1, the middle one.
double Timings::getPercentile(std::vector<double> times, int percent) {
    if (times.empty()) return 0;
    const auto nth =
        times.begin() + static_cast<std::ptrdiff_t>((times.size() - 1) * percent / 100);
    std::ranges::nth_element(times, nth);
    return *nth;
}

double Timings::getWorstWindowP99(std::size_t count) const {
    double worst = 0;
    auto rowStart = milliseconds.begin();
    for (std::size_t index = 0; index <= breaks.size(); ++index) {
        const auto rowEnd = index < breaks.size()
                                ? milliseconds.begin() + static_cast<std::ptrdiff_t>(breaks[index])
                                : milliseconds.end();
        // The last window's start. Six times and a count of 3 give starts 0 to 3; a shorter row
        // has one window, cut at its end.
        const auto last = rowEnd - rowStart > static_cast<std::ptrdiff_t>(count)
                              ? rowEnd - static_cast<std::ptrdiff_t>(count)
                              : rowStart;
        for (auto start = rowStart; start <= last; ++start) {
            const auto end = std::min(start + static_cast<std::ptrdiff_t>(count), rowEnd);
            if (start != end) worst = std::max(worst, getPercentile({start, end}, 99));
        }
        rowStart = rowEnd;
    }
    return worst;
}
