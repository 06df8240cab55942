/*
 * Collects file names for one chosen thread: `note` compares the atomic id first, so other threads
 * return without touching the list, which has no lock.
 */
#include "engine/assets/DecodeLog.h"

#include <utility>

#include "engine/core/Immortal.h"

namespace vx {

void DecodeLog::watchThisThread() {
    watched = std::this_thread::get_id();
    files.clear();
}

void DecodeLog::note(const std::string& file) {
    if (std::this_thread::get_id() == watched.load()) files.push_back(file);
}

std::vector<std::string> DecodeLog::take() {
    return std::exchange(files, {});
}

DecodeLog& decodes() {
    static Immortal<DecodeLog> instance;
    return *instance;
}

}  // namespace vx
