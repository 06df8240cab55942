/*
 * Starts the game with the options of the command line, then obeys the commands on standard input
 * and answers on standard output until the input ends.
 */
#include <cstdint>
#include <iostream>

#include "host/CommandLine.h"
#include "tools/Screens.h"
#include "tools/drive/DriveCommands.h"

namespace {

int drive(std::span<char*> arguments) {
    DriveOptions options;
    bool withoutHost = false;

    CommandLine line;
    line.option("--screen", [&](auto& value) { options.screen = toScreenName(value); });
    line.option("--model", [&](auto& value) { options.model = line.toNumber(value, 1, 5); });
    line.option("--size", [&](auto& value) { options.size = line.toSize(value); });
    line.option("--seed", [&](auto& value) { options.seed = line.toNumber(value, 0, UINT32_MAX); });
    line.option("--save-dir", [&](auto& value) { options.saveFolder = value; });
    line.flag("--no-host", withoutHost);
    // The handlers above fill `options` while this runs, so the driver can only be made
    // afterwards.
    line.parse(arguments);
    // The flag is worded as a refusal, so the host is there unless `--no-host` is given.
    options.withHost = !withoutHost;

    Driver driver(options);
    answerCommands(driver, std::cin, std::cout);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int count, char** arguments) {
    return runProgram("vexal-drive", [&] { return drive({arguments, arguments + count}); });
}
