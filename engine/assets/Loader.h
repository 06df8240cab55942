#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Ref.h"

namespace vx {

/// The worker threads that decode files in the background.
class Loader {
public:
    /// Runs `work` on a worker, then `done` on the main thread: once, at the start of a later step,
    /// in the order of the requests, and not at all when `requester` (which may be null) is gone
    /// by then. `work` must not touch a `Ref`.
    void run(const Ref* requester, std::function<void()> work, std::function<void()> done);

    /// Runs the works side by side, this thread doing the first, and returns when all are done:
    /// for a screen that has to load several files before it can be built.
    static void runTogether(std::vector<std::function<void()>> works);

    /// Calls `done` for what has been decoded.
    void deliver();
    /// Blocks until all work is done, so that the next step delivers everything.
    void waitForWork();
    /// While held, nothing is delivered, as on a very slow device.
    void setHeld(bool value) { held = value; }
    /// Ends the workers and forgets every request.
    void stop();

private:
    struct Request {
        bool hasRequester = false;
        WeakPtr<const Ref> requester;
        std::function<void()> work;
        std::function<void()> done;
        bool decoded = false;
    };

    void serve(const std::stop_token& stopToken);
    bool isNextDecoded();

    std::deque<Request> requests;  ///< Only the main thread adds and removes them.
    std::deque<Request*> waiting;
    std::mutex mutex;  ///< Guards `waiting` and each `decoded`.
    std::condition_variable_any changed;
    std::vector<std::jthread> workers;
    bool held = false;
};

Loader& loader();

}  // namespace vx
