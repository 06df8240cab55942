#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

/// Collects the log while it lives, and prints it if the test has failed.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// The lines that hold the text.
    std::vector<std::string> linesWith(std::string_view text) const;
    bool has(std::string_view text) const { return !linesWith(text).empty(); }
    std::vector<std::string> missingAssets() const { return linesWith("missing asset:"); }
    void clear();

private:
    mutable std::mutex mutex;
    std::vector<std::string> lines;
};
