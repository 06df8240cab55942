/*
 * Takes over the engine's log sink while the object lives and keeps the lines in memory, where a
 * test can search them. A mutex guards the lines, so one thread may log while another searches.
 */
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

#include "engine/core/Log.h"

LogCapture::LogCapture() {
    vx::setLogSink([this](const std::string& line) {
        const std::scoped_lock lock(mutex);
        lines.push_back(line);
    });
}

LogCapture::~LogCapture() {
    // The sink holds a pointer to this object, so it is taken out before the members are
    // destroyed.
    vx::setLogSink({});
    if (!testing::Test::HasFailure()) return;
    for (const std::string& line : lines) std::cerr << "log: " << line << '\n';
}

std::vector<std::string> LogCapture::linesWith(std::string_view text) const {
    const std::scoped_lock lock(mutex);
    std::vector<std::string> found;
    std::ranges::copy_if(lines, std::back_inserter(found),
                         [&](const std::string& line) { return line.find(text) != line.npos; });
    return found;
}

void LogCapture::clear() {
    const std::scoped_lock lock(mutex);
    lines.clear();
}
