/*
 * Turns the command line into MonkeyOptions, runs the monkey and prints how long it spent in each
 * place.
 */
#include <climits>
#include <cstdio>

#include "host/CommandLine.h"
#include "tools/Screens.h"
#include "tools/monkey/MonkeyRun.h"

namespace {

void print(const MonkeyReport& report) {
    // The rows can add up to more than the total, because a popup's time is also in its screen's
    // row.
    for (const auto& [place, seconds] : report.secondsIn)
        std::printf("%9.2f s  %s\n", seconds, place.c_str());
    std::printf("%9.2f s  in all, with %d starts and %d ways home\n", report.seconds, report.starts,
                report.waysHome);
}

int play(std::span<char*> arguments) {
    MonkeyOptions options;
    CommandLine line;
    line.option("--seed", [&](auto& value) { options.seed = line.toNumber(value, 0, UINT_MAX); });
    line.option("--minutes",
                [&](auto& value) { options.minutes = line.toNumber(value, 1, INT_MAX); });
    line.option("--screen", [&](auto& value) { options.screen = toScreenName(value); });
    line.option("--size", [&](auto& value) { options.size = line.toSize(value); });
    line.flag("--verbose", options.verbose);
    // The handlers above write into `options`, so they have to be registered before this; an
    // option that is not given keeps its default.
    line.parse(arguments);

    print(runMonkey(options));
    return EXIT_SUCCESS;
}

}  // namespace

int main(int count, char** arguments) {
    return runProgram("vexal-monkey", [&] { return play({arguments, arguments + count}); });
}
