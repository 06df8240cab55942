/*
 * Matches a program's arguments against the flags and options declared beforehand, and turns value
 * texts into sizes and numbers. A text that fits nothing becomes a StartError, which passes up
 * through parse to runProgram and ends there as the exit status.
 */
#include "host/CommandLine.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Text.h"

void CommandLine::parse(std::span<char*> arguments) const {
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string name = arguments[i];
        if (flags.contains(name)) {
            *flags.at(name) = true;
            continue;
        }
        if (!options.contains(name)) throw StartError("unknown option " + name);
        // The value is the next argument, so the index moves on here and the loop's own step then
        // passes it. An empty value is refused like a missing one, before a reader sees it.
        if (++i == arguments.size() || *arguments[i] == '\0')
            throw StartError(name + " needs a value");
        try {
            options.at(name)(arguments[i]);
        } catch (const StartError& error) {
            // A reader knows the value but not its option, so the name is put in front here.
            throw StartError(name + ": " + error.what());
        }
    }
}

vx::Size CommandLine::toSize(const std::string& text) {
    constexpr long SMALLEST = 100;
    constexpr long LARGEST = 8192;
    const std::size_t cross = text.find('x');
    if (cross == text.npos) throw StartError("'" + text + "' is not a size such as 640x960");
    // "640x960" splits at index 3 into "640" and "960". In "640x960x2" the second part is "960x2",
    // which toNumber refuses.
    return {static_cast<float>(toNumber(text.substr(0, cross), SMALLEST, LARGEST)),
            static_cast<float>(toNumber(text.substr(cross + 1), SMALLEST, LARGEST))};
}

long CommandLine::toNumber(const std::string& text, long least, long most) {
    long number = 0;
    const char* const textEnd = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), textEnd, number);
    // The whole text must be used up, so "640px" fails although from_chars reads 640 from it. An
    // overflow arrives as an error code.
    if (error == std::errc() && end == textEnd && number >= least && number <= most) return number;
    throw StartError(vx::format("'%s' is not a number from %ld to %ld", text.c_str(), least, most));
}

int runProgram(const char* name, const std::function<int()>& body) {
    try {
        return body();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", name, error.what());
        return EXIT_FAILURE;
    }
}
