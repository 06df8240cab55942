/*
 * Formats each line on the calling thread, then hands it under one shared lock to the sink, or to
 * standard error when none is set.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

#include "engine/core/Immortal.h"
#include "engine/core/Text.h"

namespace vx {
namespace {

struct Output {
    std::mutex mutex;
    std::function<void(const std::string&)> sink;
};

Output& output() {
    static Immortal<Output> instance;
    return *instance;
}

void write(const std::string& line) {
    const std::scoped_lock lock(output().mutex);
    // The lock is still held here, so a sink must not log or call `setLogSink`: the mutex is not
    // recursive.
    if (output().sink) return output().sink(line);
    std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace

void log(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    write(formatList(pattern, arguments));
    va_end(arguments);
}

void logTagged(const char* tag, const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    write(std::string(tag) + ": " + formatList(pattern, arguments));
    va_end(arguments);
}

void logMissingAsset(const std::string& name, const std::string& reason) {
    write("missing asset: " + name + " (" + reason + ")");
}

void setLogSink(std::function<void(const std::string&)> sink) {
    // Waits for a line being written, so the old sink is not called after this returns.
    const std::scoped_lock lock(output().mutex);
    output().sink = std::move(sink);
}

}  // namespace vx
