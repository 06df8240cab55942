#pragma once

#include <chrono>
#include <vector>

/// How long something took, each of the times that it was done. Figures are in milliseconds, and 0
/// before the first time.
class Timings {
public:
    using Clock = std::chrono::steady_clock;

    /// Gives the time taken.
    double addSince(Clock::time_point start);
    void add(double milliseconds);
    /// The times before and after are not in a row.
    void addBreak();

    std::size_t getCount() const { return milliseconds.size(); }
    double getMedian() const { return getPercentile(50); }
    double getP99() const { return getPercentile(99); }
    double getLongest() const { return getPercentile(100); }
    /// The highest p99 of any `count` times in a row. A row that is shorter counts as a whole.
    double getWorstWindowP99(std::size_t count) const;

private:
    static double getPercentile(std::vector<double> times, int percent);
    double getPercentile(int percent) const { return getPercentile(milliseconds, percent); }

    std::vector<double> milliseconds;
    /// Where each row begins, but for the first.
    std::vector<std::size_t> breaks;
};
