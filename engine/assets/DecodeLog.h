#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace vx {

/// Tells which files were decoded on one thread, the one that steps the game, where a decode holds
/// up a step. Decodes on other threads are not kept.
class DecodeLog {
public:
    /// From now on the decodes on the calling thread are kept, and those kept so far are forgotten.
    void watchThisThread();
    /// A file has been decoded, on whichever thread.
    void note(const std::string& file);
    /// The files decoded on the watched thread since the last call, which forgets them.
    std::vector<std::string> take();

private:
    std::atomic<std::thread::id> watched;
    /// Only the watched thread touches it.
    std::vector<std::string> files;
};

DecodeLog& decodes();

}  // namespace vx
