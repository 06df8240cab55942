#pragma once

#include <chrono>
#include <vector>

/// How long something took, each of the times that it was done. Figures are in milliseconds, and 0
/// before the first time.
class Timings {
public:
    using Clock = std::chrono::steady_clock;

    void addSince(Clock::time_point start);

    std::size_t getCount() const { return milliseconds.size(); }
    double getMedian() const { return getPercentile(50); }
    double getP99() const { return getPercentile(99); }
    double getLongest() const { return getPercentile(100); }

private:
    double getPercentile(int percent) const;

    std::vector<double> milliseconds;
};
