#include <sys/time.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "host/CommandLine.h"
#include "tools/fuzz/Fuzzer.h"

namespace {

/// Of processor time, so that a busy machine makes no difference. A case is up to 150 steps.
constexpr int MOST_SECONDS_A_CASE = 3;

struct Options {
    const FuzzedReader* reader = nullptr;
    long seconds = 120;
    unsigned seed = 1;
    std::string replay;
};

const FuzzedReader& toReader(const std::string& name) {
    std::string message = "--reader must be one of";
    for (const FuzzedReader& reader : getFuzzedReaders()) {
        if (reader.name == name) return reader;
        message += " " + reader.name;
    }
    throw StartError(message);
}

/// Aborts the program, as a crash would, unless it is called again in time. 0 switches it off.
void setWatchdog(int seconds) {
    std::signal(SIGPROF, [](int) {
        std::fputs("the case takes too long\n", stderr);
        std::abort();
    });
    const itimerval timer{.it_interval = {}, .it_value = {seconds, 0}};
    setitimer(ITIMER_PROF, &timer, nullptr);
}

bool runWatched(Fuzzer& fuzzer, const std::string& bytes) {
    setWatchdog(MOST_SECONDS_A_CASE);
    const bool loaded = fuzzer.run(bytes);
    setWatchdog(0);
    return loaded;
}

void runCases(Fuzzer& fuzzer, const Options& options) {
    using Clock = std::chrono::steady_clock;
    vx::setLogSink([](const std::string&) {});
    std::fprintf(stderr, "a case that crashes is left in %s\n", fuzzer.getCasePath().c_str());
    unsigned cases = 0;
    unsigned loaded = 0;
    for (const auto end = Clock::now() + std::chrono::seconds(options.seconds); Clock::now() < end;)
        loaded += runWatched(fuzzer, fuzzer.makeCase(options.seed, cases++));
    std::printf("%s: %u cases in %ld s, of which %u loaded\n", options.reader->name.c_str(), cases,
                options.seconds, loaded);
}

int fuzz(std::span<char*> arguments) {
    Options options;
    std::string readerName;
    CommandLine line;
    line.option("--reader", [&](auto& value) { readerName = value; });
    line.option("--seconds",
                [&](auto& value) { options.seconds = line.toNumber(value, 1, INT_MAX); });
    line.option("--seed", [&](auto& value) { options.seed = line.toNumber(value, 0, UINT_MAX); });
    line.option("--replay",
                [&](auto& value) { options.replay = std::filesystem::absolute(value); });
    line.parse(arguments);
    options.reader = &toReader(readerName);

    Fuzzer fuzzer(*options.reader);
    // The first frame compiles the shaders, which is no case's fault.
    fuzzer.run(fuzzer.getSeeds().front());
    if (options.replay.empty()) {
        runCases(fuzzer, options);
    } else if (const auto bytes = vx::files().read(options.replay)) {
        std::puts(runWatched(fuzzer, *bytes) ? "loaded" : "refused");
    } else {
        throw StartError("cannot read " + options.replay);
    }
    return EXIT_SUCCESS;
}

}  // namespace

int main(int count, char** arguments) {
    return runProgram("vexal-fuzz", [&] { return fuzz({arguments, arguments + count}); });
}
