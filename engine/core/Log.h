#pragma once

#include <functional>
#include <string>

namespace vx {

/// Writes one line to the log, which is standard error. Safe on any thread.
[[gnu::format(printf, 1, 2)]] void log(const char* pattern, ...);

/// The same, as "tag: line".
[[gnu::format(printf, 2, 3)]] void logTagged(const char* tag, const char* pattern, ...);

/// Logs "missing asset: name (reason)".
void logMissingAsset(const std::string& name, const std::string& reason);

/// Sends the lines to `sink` instead, one call at a time; an empty sink restores standard error.
void setLogSink(std::function<void(const std::string& line)> sink);

}  // namespace vx
