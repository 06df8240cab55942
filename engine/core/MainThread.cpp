/*
 * Queues work under a lock and runs it in batches on the thread that calls `runPostedWork`.
 */
#include "engine/core/MainThread.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Immortal.h"

namespace vx {
namespace {

struct Inbox {
    std::mutex mutex;
    std::vector<std::function<void()>> work;
};

Inbox& inbox() {
    static Immortal<Inbox> instance;
    return *instance;
}

std::vector<std::function<void()>> takeWork() {
    const std::scoped_lock lock(inbox().mutex);
    return std::exchange(inbox().work, {});
}

}  // namespace

void postToMainThread(std::function<void()> work) {
    const std::scoped_lock lock(inbox().mutex);
    inbox().work.push_back(std::move(work));
}

void runPostedWork() {
    // The batch is taken out first and runs unlocked, so work may post more, which waits for the
    // next call.
    for (const auto& work : takeWork()) work();
}

void discardPostedWork() {
    takeWork();
}

}  // namespace vx
