/*
 * Gathers static helpers for chance, time, text, files and a curve. The random functions all draw
 * from the one `generator`, so a seed fixes the whole sequence, and an extra draw in one place
 * shifts the results of later draws everywhere. The other helpers keep no state.
 */
#include "Classes/libs/kfr_extends/BQUtility.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <random>

#include "engine/core/Log.h"

using namespace vx;

namespace namespaceBQ {

namespace {

std::mt19937 generator(static_cast<unsigned>(BQUtility::getCurrentTimeSeconds()));

std::string toLower(std::string text) {
    // `std::tolower` is undefined for negative values, which bytes above 127 become where `char`
    // is signed, hence the cast.
    for (char& letter : text)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

}  // namespace

void BQUtility::seed(unsigned value) {
    generator.seed(value);
}

int BQUtility::getRandNum(int least, int most) {
    // The distribution is undefined for bounds that are the wrong way round.
    return std::uniform_int_distribution(std::min(least, most), std::max(least, most))(generator);
}

double BQUtility::getRandNum(double least, double end) {
    const double drawn = std::uniform_real_distribution(least, end)(generator);
    // Rounding can carry a draw up to the end.
    return drawn == end ? least : drawn;
}

double BQUtility::getNormalDistribution(double mean, double deviation) {
    return std::normal_distribution(mean, deviation)(generator);
}

bool BQUtility::getBernoulliDistribution(double probability) {
    return std::bernoulli_distribution(probability)(generator);
}

bool BQUtility::parseBoolean(const std::string& text) {
    // The comparison is exact, so "False" and "no" both count as true.
    return !text.empty() && text != "0" && text != "false" && text != "FALSE";
}

std::string BQUtility::formatTime(std::time_t time, const char* pattern) {
    std::tm local{};
    if (!localtime_r(&time, &local)) return "";
    char text[32];
    // The count from `strftime` sets the length. It is 0 when the text does not fit, and the
    // buffer's contents are unspecified then.
    return {text, std::strftime(text, sizeof text, pattern, &local)};
}

std::time_t BQUtility::getHoursByTimeInterval(std::time_t from, std::time_t to) {
    constexpr int SECONDS_PER_HOUR = 3600;
    // Division drops the fraction towards zero: 7199 seconds give 1 hour, and -7199 give -1.
    return (to - from) / SECONDS_PER_HOUR;
}

void BQUtility::getFiles(const std::string& dir, const std::string& extension,
                         std::vector<std::string>& out) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::directory_iterator entry(dir, error);
    if (error) return log("Can't open %s", dir.c_str());
    // An error while advancing turns the iterator into the end one, so the loop stops and keeps
    // the names found so far.
    for (; entry != fs::directory_iterator(); entry.increment(error)) {
        const std::string name = entry->path().filename();
        // `symlink_status` does not follow links, so a link to a regular file is left out.
        if (fs::is_regular_file(entry->symlink_status(error)) &&
            toLower(name).ends_with(toLower(extension)))
            out.push_back(name);
    }
}

float BQUtility::getParabolaPoint(Vec2 vertex, float x) {
    if (vertex.x == 0) {
        log("error vertex");
        return 0;
    }
    const float distance = x - vertex.x;
    // For the vertex (2, 4) the factor is -4 / 4 = -1, so x = 0 gives 4 * -1 + 4 = 0 and x = 3
    // gives 1 * -1 + 4 = 3.
    return distance * distance * (-vertex.y / (vertex.x * vertex.x)) + vertex.y;
}

}  // namespace namespaceBQ
