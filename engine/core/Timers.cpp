/*
 * Counts game time in fixed steps and calls back when an interval has filled up; `every` and
 * `once` both build a `Timer` and store it through `replace`.
 */
#include "engine/core/Timers.h"

#include "engine/core/Time.h"

namespace vx {
namespace {

class Timer : public Job {
public:
    Timer(float interval, bool repeats, std::function<void(float)> callback)
        : interval(interval > 0 ? interval : STEP_SECONDS),
          repeats(repeats),
          callback(std::move(callback)) {}

    void step() override {
        elapsed += STEP_SECONDS;
        while (!isStopped() && elapsed + TIME_TOLERANCE >= interval) {
            // Subtracting keeps the remainder: at 0.01 s the first step fires once and leaves
            // about 0.0067, the second fires twice and leaves about 0.0033.
            elapsed -= interval;
            if (!repeats) stop();
            callback(static_cast<float>(interval));
        }
    }

private:
    double interval;
    double elapsed = 0;
    bool repeats;
    std::function<void(float)> callback;
};

}  // namespace

void Timers::every(const std::string& key, float interval, std::function<void(float)> callback) {
    replace(key, std::make_shared<Timer>(interval, true, std::move(callback)));
}

void Timers::once(const std::string& key, float delay, std::function<void()> callback) {
    auto fire = [callback = std::move(callback)](float) { callback(); };
    replace(key, std::make_shared<Timer>(delay, false, std::move(fire)));
}

void Timers::replace(const std::string& key, std::shared_ptr<Job> timer) {
    // Must come before `add`, since `cancel` stops each job with this key and would stop the new
    // one too.
    cancel(key);
    timer->key = key;
    add(std::move(timer));
}

}  // namespace vx
