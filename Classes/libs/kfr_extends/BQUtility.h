#pragma once

#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"

namespace namespaceBQ {

/// The game's one source of chance, and a few functions for time, text and files.
class BQUtility {
public:
    /// Makes the draws repeatable. Otherwise they follow from the time when the library was loaded.
    static void seed(unsigned value);

    /// From 0 to `most`, and from `least` to `most`: both ends are included.
    static int getRandNum(int most) { return getRandNum(0, most); }
    static int getRandNum(int least, int most);
    /// `end` is left out.
    static double getRandNum(double least, double end);
    static double getNormalDistribution(double mean, double deviation);
    static bool getBernoulliDistribution(double probability);

    template <class T>
    static void shuffleArray(std::vector<T>& items) {
        if (items.size() < 2) return;
        for (T& item : items)
            std::swap(item, items[getRandNum(static_cast<int>(items.size()) - 1)]);
    }

    static bool isOddNumber(int number) { return (number & 1) != 0; }
    /// Only "", "0", "false" and "FALSE" are false.
    static bool parseBoolean(const std::string& text);

    static std::time_t getCurrentTimeSeconds() { return std::time(nullptr); }
    /// In local time, by a `strftime` pattern; empty when that takes more than 31 characters.
    static std::string formatTime(std::time_t time, const char* pattern);
    static std::string getYMD(std::time_t time) { return formatTime(time, "%m/%d/%Y"); }
    /// Whole hours.
    static std::time_t getHoursByTimeInterval(std::time_t from, std::time_t to);

    /// Appends the names of the regular files in `dir` that end in `extension`, in any case.
    static void getFiles(const std::string& dir, const std::string& extension,
                         std::vector<std::string>& out);

    /// The height at `x` of the parabola through the origin that has this vertex.
    static float getParabolaPoint(vx::Vec2 vertex, float x);
};

}  // namespace namespaceBQ
