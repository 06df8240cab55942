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

    /// Runs the works side by side, on this thread and on idle workers, and returns when all are
    /// done: for a screen that has to load several files before it can be built. A work that
    /// throws is logged, and the others go on. Any thread may call it, a worker too.
    static void runTogether(std::vector<std::function<void()>> works);

    /// Calls `done` for what has been decoded.
    void deliver();
    /// Blocks until all work is done, so that the next step delivers everything.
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
    void setPace(Pace value) { pace = value; }
    /// Ends the workers and forgets every request.
    void stop();

    /// How many workers there are once any work has come.
    static constexpr std::size_t HEAVY_WORKERS = 2;
    static constexpr std::size_t LIGHT_WORKERS = 1;

private:
    struct Request {
        bool hasRequester = false;
        WeakPtr<const Ref> requester;
        std::function<void()> work;
        std::function<void()> done;
        std::atomic<bool> decoded = false;
    };
    struct Together;
    using Job = std::function<void()>;

    void startWorkers();
    void serve(const std::stop_token& stopToken, Weight takes);
    /// Puts the job before all others of its weight.
    void pushFirst(Job job);
    void finish(Request& request);

    std::list<Request> requests;  ///< Only the main thread adds and removes them.
    std::deque<Job> lightJobs;
    std::deque<Job> heavyJobs;
    std::mutex mutex;  ///< Guards the jobs, and each `decoded` as it is set.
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
