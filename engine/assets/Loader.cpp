#include "engine/assets/Loader.h"

#include <algorithm>

#include "engine/core/Immortal.h"

namespace vx {

void Loader::run(const Ref* requester, std::function<void()> work, std::function<void()> done) {
    constexpr std::size_t WORKER_COUNT = 2;
    while (workers.size() < WORKER_COUNT)
        workers.emplace_back([this](const std::stop_token& stopToken) { serve(stopToken); });

    requests.push_back({requester != nullptr, requester, std::move(work), std::move(done)});
    const std::scoped_lock lock(mutex);
    waiting.push_back(&requests.back());
    changed.notify_all();
}

void Loader::serve(const std::stop_token& stopToken) {
    std::unique_lock lock(mutex);
    while (changed.wait(lock, stopToken, [this] { return !waiting.empty(); })) {
        Request& request = *waiting.front();
        waiting.pop_front();
        lock.unlock();
        request.work();
        lock.lock();
        request.decoded = true;
        changed.notify_all();
    }
}

void Loader::runTogether(std::vector<std::function<void()>> works) {
    if (works.empty()) return;
    std::vector<std::jthread> helpers;
    for (std::size_t index = 1; index < works.size(); ++index)
        helpers.emplace_back(std::move(works[index]));
    works.front()();
}

bool Loader::isNextDecoded() {
    const std::scoped_lock lock(mutex);
    return !requests.empty() && requests.front().decoded;
}

void Loader::deliver() {
    // Requests that a completion makes wait for the next step.
    for (std::size_t left = requests.size(); left > 0 && !held && isNextDecoded(); --left) {
        const Request request = std::move(requests.front());
        requests.pop_front();
        const RefPtr<const Ref> requester = request.requester.get();
        if (requester || !request.hasRequester) request.done();
    }
}

void Loader::waitForWork() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return std::ranges::all_of(requests, &Request::decoded); });
}

void Loader::stop() {
    {
        const std::scoped_lock lock(mutex);
        waiting.clear();
    }
    workers.clear();
    requests.clear();
    held = false;
}

Loader& loader() {
    static Immortal<Loader> instance;
    return *instance;
}

}  // namespace vx
