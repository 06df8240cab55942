#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Ref.h"

namespace vx {

/// A fixed pool of worker threads that decode files in the background.
class Loader {
public:
    /// Light work, such as painting a text, is taken before heavy work, and one worker takes
    /// nothing else, so that it never waits behind a picture.
    enum class Weight { Heavy, Light };

    /// Runs `work` on a worker, then `done` on the main thread: once, at the start of a later step,
    /// and not at all when `requester` (which may be null) is gone by then. Of the requests whose
    /// work is done, each step delivers all, in the order in which they came; one still at work
    /// holds back none of those. `work` must not touch a `Ref`. Should it throw, that is logged
    /// and `done` runs all the same.
    void run(const Ref* requester, std::function<void()> work, std::function<void()> done,
             Weight weight = Weight::Heavy);
    /// The same for heavy work that decodes a file and leaves what it decoded for `done`: it
    /// returns how many bytes of it wait in memory until `done` has run and let them go.
    void decode(const Ref* requester, std::function<std::size_t()> work,
                std::function<void()> done);

    /// Runs the works side by side, on this thread and on idle workers, and returns when all are
    /// done: for a screen that has to load several files before it can be built. A work that
    /// throws is logged, and the others go on. Any thread may call it, a worker too.
    static void runTogether(std::vector<std::function<void()>> works);

    /// Calls `done` for what has been decoded.
    void deliver();
    /// Blocks until no worker has work that it may take: until all work is done, so that the next
    /// step delivers everything, except while the smooth pace holds heavy work back. Then it
    /// returns once the workers are idle, and the work held back waits for the deliveries of the
    /// next steps to bring the bytes that wait under `WAITING_BYTES_CAP`.
    void waitForWork();
    /// While held, nothing is delivered, as on a very slow device.
    void setHeld(bool value) { held = value; }

    /// How completions are spread over the steps. A player's game goes smoothly: once they have
    /// taken `SMOOTH_BUDGET` in a step, the rest wait for the next, which begins with them. Tools
    /// that must give the same run every time have all delivered at once, as is the default.
    enum class Pace { AllAtOnce, Smooth };
    /// Small enough to keep a step whole within 25 ms, large enough that the usual bursts of a
    /// screen's pictures still come in one step and do not fill several steps of play.
    static constexpr std::chrono::microseconds SMOOTH_BUDGET{12000};
    /// At a smooth pace, decoding also keeps pace with the deliveries: while the bytes that works
    /// have decoded and left for deliveries still to come are over this, no worker takes further
    /// heavy work, so that a screen's pictures are not all held decoded at once beside the
    /// textures of those delivered. Light work is never held back. A step delivers more than
    /// this, so no screen comes later by more than a step or two.
    static constexpr std::size_t WAITING_BYTES_CAP = 4 << 20;
    void setPace(Pace value);
    /// Ends the workers and forgets every request.
    void stop();

    /// How many workers there are once any work has come.
    static constexpr std::size_t HEAVY_WORKERS = 2;
    static constexpr std::size_t LIGHT_WORKERS = 1;

private:
    struct Request {
        bool hasRequester = false;
        WeakPtr<const Ref> requester;
        std::function<std::size_t()> work;
        std::function<void()> done;
        std::atomic<bool> decoded = false;
        /// What the work left for `done`, as it said.
        std::size_t bytes = 0;
    };
    struct Together;
    using Job = std::function<void()>;

    void startWorkers();
    void add(const Ref* requester, std::function<std::size_t()> work, std::function<void()> done,
             Weight weight);
    void serve(const std::stop_token& stopToken, Weight takes);
    /// Takes a job of works together, which is never held back.
    void pushHelp(Job job);
    void finish(Request& request);
    /// Under the lock.
    bool isHoldingBack() const;
    /// Once a delivered request's `done` is gone, with what it held.
    void letGo(std::size_t bytes);

    std::list<Request> requests;  ///< Only the main thread adds and removes them.
    std::deque<Job> lightJobs;
    std::deque<Job> heavyJobs;
    std::deque<Job> helpJobs;
    std::mutex mutex;  ///< Guards the jobs and what follows, and each `decoded` as it is set.
    /// The jobs under way.
    std::size_t busy = 0;
    /// What the works have decoded for the requests not yet delivered.
    std::size_t waitingBytes = 0;
    bool isSmooth = false;
    std::condition_variable_any changed;
    std::vector<std::jthread> workers;
    /// Read by workers too, which never see it false.
    std::atomic<bool> started = false;
    bool held = false;
    Pace pace = Pace::AllAtOnce;
    unsigned stops = 0;
};

Loader& loader();

}  // namespace vx
