#include <algorithm>
#include <cstdint>
#include <iostream>

#include "host/CommandLine.h"
#include "tools/DriveCommands.h"
#include "tools/Screens.h"

namespace {

std::string toScreen(const std::string& name) {
    const std::vector<std::string> names = getScreenNames();
    if (std::ranges::count(names, name) > 0) return name;
    std::string message = "'" + name + "' is none of";
    for (const std::string& known : names) message += " " + known;
    throw StartError(message);
}

int drive(std::span<char*> arguments) {
    DriveOptions options;
    bool withoutHost = false;

    CommandLine line;
    line.option("--screen", [&](auto& value) { options.screen = toScreen(value); });
    line.option("--model", [&](auto& value) { options.model = line.toNumber(value, 1, 5); });
    line.option("--size", [&](auto& value) { options.size = line.toSize(value); });
    line.option("--seed", [&](auto& value) { options.seed = line.toNumber(value, 0, UINT32_MAX); });
    line.option("--save-dir", [&](auto& value) { options.saveFolder = value; });
    line.flag("--no-host", withoutHost);
    line.parse(arguments);
    options.withHost = !withoutHost;

    Driver driver(options);
    answerCommands(driver, std::cin, std::cout);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int count, char** arguments) {
    return runProgram("vexal-drive", [&] { return drive({arguments, arguments + count}); });
}
