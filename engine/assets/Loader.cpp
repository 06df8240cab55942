#include "engine/assets/Loader.h"

#include <SDL.h>

#include <algorithm>
#include <exception>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace vx {
namespace {

/// A fault in one file's work must end neither the worker nor the program.
void attempt(const std::function<void()>& work) noexcept {
    try {
        work();
    } catch (const std::exception& fault) {
        log("background work failed: %s", fault.what());
    } catch (...) {
        log("background work failed");
    }
}

}  // namespace

/// The works of one `runTogether`, which whoever is free takes one at a time.
struct Loader::Together {
    explicit Together(std::vector<std::function<void()>> works) : works(std::move(works)) {}

    /// Does works until none is left to take.
    void help() {
        for (std::size_t index = next++; index < works.size(); index = next++) {
            attempt(works[index]);
            works[index] = nullptr;
            const std::scoped_lock lock(mutex);
            if (++finished == works.size()) allDone.notify_all();
        }
    }

    void wait() {
        std::unique_lock lock(mutex);
        allDone.wait(lock, [this] { return finished == works.size(); });
    }

    std::vector<std::function<void()>> works;
    std::atomic<std::size_t> next = 0;
    std::mutex mutex;
    std::condition_variable allDone;
    std::size_t finished = 0;
};

void Loader::startWorkers() {
    if (started) return;
    for (std::size_t index = 0; index < HEAVY_WORKERS + LIGHT_WORKERS; ++index) {
        const Weight takes = index < HEAVY_WORKERS ? Weight::Heavy : Weight::Light;
        workers.emplace_back(
            [this, takes](const std::stop_token& stopToken) { serve(stopToken, takes); });
    }
    started = true;
}

void Loader::run(const Ref* requester, std::function<void()> work, std::function<void()> done,
                 Weight weight) {
    add(
        requester,
        [work = std::move(work)]() -> std::size_t {
            work();
            return 0;
        },
        std::move(done), weight);
}

void Loader::decode(const Ref* requester, std::function<std::size_t()> work,
                    std::function<void()> done) {
    add(requester, std::move(work), std::move(done), Weight::Heavy);
}

void Loader::add(const Ref* requester, std::function<std::size_t()> work,
                 std::function<void()> done, Weight weight) {
    startWorkers();
    Request& request = requests.emplace_back();
    request.hasRequester = requester != nullptr;
    request.requester = requester;
    request.work = std::move(work);
    request.done = std::move(done);

    const std::scoped_lock lock(mutex);
    (weight == Weight::Light ? lightJobs : heavyJobs).push_back([this, &request] {
        finish(request);
    });
    changed.notify_all();
}

void Loader::finish(Request& request) {
    std::size_t bytes = 0;
    attempt([&] { bytes = request.work(); });
    // What the work holds goes here, where it was used, and not on the main thread.
    request.work = nullptr;
    const std::scoped_lock lock(mutex);
    request.bytes = bytes;
    waitingBytes += bytes;
    request.decoded = true;
    changed.notify_all();
}

bool Loader::isHoldingBack() const {
    return isSmooth && waitingBytes > WAITING_BYTES_CAP;
}

void Loader::setPace(Pace value) {
    pace = value;
    const std::scoped_lock lock(mutex);
    isSmooth = value == Pace::Smooth;
    changed.notify_all();
}

void Loader::serve(const std::stop_token& stopToken, Weight takes) {
    const auto hasWork = [this, takes] {
        return !lightJobs.empty() ||
               (takes == Weight::Heavy &&
                (!helpJobs.empty() || (!heavyJobs.empty() && !isHoldingBack())));
    };
    std::unique_lock lock(mutex);
    while (changed.wait(lock, stopToken, hasWork)) {
        std::deque<Job>& jobs = !lightJobs.empty()  ? lightJobs
                                : !helpJobs.empty() ? helpJobs
                                                    : heavyJobs;
        const Job job = std::move(jobs.front());
        jobs.pop_front();
        ++busy;
        lock.unlock();
        job();
        lock.lock();
        --busy;
        changed.notify_all();
    }
    // SDL frees what it keeps for a thread, such as its last error, only on threads it started.
    lock.unlock();
    SDL_TLSCleanup();
}

void Loader::pushHelp(Job job) {
    const std::scoped_lock lock(mutex);
    helpJobs.push_back(std::move(job));
    changed.notify_all();
}

void Loader::runTogether(std::vector<std::function<void()>> works) {
    if (works.empty()) return;
    const auto together = std::make_shared<Together>(std::move(works));
    // A helper that comes once all are taken finds nothing to do, and the caller never waits for
    // one: it takes whatever is left itself.
    Loader& pool = loader();
    // Only the main thread finds the pool not started: on a worker, it is.
    if (!pool.started) pool.startWorkers();
    const std::size_t helpers = std::min(together->works.size() - 1, HEAVY_WORKERS);
    for (std::size_t index = 0; index < helpers; ++index)
        pool.pushHelp([together] { together->help(); });
    together->help();
    together->wait();
}

void Loader::deliver() {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const auto isOverBudget = [&] {
        return pace == Pace::Smooth && Clock::now() - start >= SMOOTH_BUDGET;
    };
    const unsigned round = stops;
    bool hasDelivered = false;
    // Requests that a completion makes wait for the next step.
    auto next = requests.begin();
    for (std::size_t left = requests.size(); left > 0 && !held && stops == round; --left) {
        if (hasDelivered && isOverBudget()) return;
        const auto current = next++;
        if (!current->decoded) continue;
        // Held, so that it lives as long as its completion runs.
        const RefPtr<const Ref> requester = current->requester.get();
        const bool wanted = requester || !current->hasRequester;
        std::function<void()> done = std::move(current->done);
        const std::size_t bytes = current->bytes;
        requests.erase(current);
        if (wanted) {
            const TraceZone zone([&] {
                if (!requester) return std::string("load");
                const Ref& asking = *requester;
                return "load for " + Trace::nameOf(typeid(asking));
            });
            done();
            hasDelivered = true;
        }
        done = nullptr;
        letGo(bytes);
    }
}

void Loader::letGo(std::size_t bytes) {
    if (bytes == 0) return;
    const std::scoped_lock lock(mutex);
    waitingBytes -= bytes;
    changed.notify_all();
}

void Loader::waitForWork() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] {
        const bool heldBack = busy == 0 && lightJobs.empty() && helpJobs.empty() && isHoldingBack();
        return heldBack || std::ranges::all_of(requests, [](const Request& request) {
                   return request.decoded.load();
               });
    });
}

void Loader::stop() {
    {
        const std::scoped_lock lock(mutex);
        lightJobs.clear();
        heavyJobs.clear();
        helpJobs.clear();
    }
    workers.clear();
    started = false;
    requests.clear();
    waitingBytes = 0;
    held = false;
    ++stops;
}

Loader& loader() {
    static Immortal<Loader> instance;
    return *instance;
}

}  // namespace vx
