#include <iostream>

#include "engine/core/Log.h"
#include "host/CommandLine.h"
#include "host/Heap.h"
#include "tools/bench/Benchmark.h"

namespace {

int bench(std::span<char*> arguments) {
    bool sprites = false;
    bool screens = false;
    bool growth = false;
    std::string traceFile;
    CommandLine line;
    line.option("--trace", [&](const std::string& file) { traceFile = file; });
    line.flag("--sprites", sprites);
    line.flag("--screens", screens);
    line.flag("--growth", growth);
    line.parse(arguments);
    const bool all = !sprites && !screens && !growth;
    // Recording what each step holds takes a little of its time, so a trace goes with its run.
    if (!traceFile.empty() && !all && !screens) throw StartError("--trace goes with --screens");

    // A screen without its pictures would be quick for the wrong reason, so that much is shown.
    vx::setLogSink([](const std::string& text) {
        if (text.starts_with("missing asset:")) std::cerr << text << '\n';
    });
    configureHeap();
    Benchmark benchmark;
    // The screens come first, so that their longest steps are those of a game that has just begun.
    if (all || screens) benchmark.measureScreens(traceFile);
    if (all || sprites) benchmark.measureSprites();
    if (all || growth) benchmark.measureGrowth();
    benchmark.print(std::cout);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int count, char** arguments) {
    return runProgram("vexal-bench", [&] { return bench({arguments, arguments + count}); });
}
