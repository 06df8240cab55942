/*
 * Checks the background loader: works run on worker threads, and their completions run when the
 * test calls `deliver()`. A `Gate` holds works back, so a test can fix which of them are busy at a
 * given moment instead of hoping for the timing. `loader()` is shared by all tests, so the fixture
 * stops it and resets its pace after each one. A test that wants a definite order calls
 * `waitForWork()` before `deliver()`; one with works still at the gate polls with
 * `deliverUntil()`.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <set>
#include <stdexcept>
#include <thread>

#include "engine/assets/Loader.h"
#include "tests/support/LogCapture.h"

using namespace vx;

namespace {

/// Holds back the works that wait at it until it opens.
class Gate {
public:
    // May be called from many threads at once, and returns immediately after the opening.
    void pass() const { opened.wait(); }
    void open() {
        // Setting a promise twice throws, and the destructor of the fixture opens a gate that a
        // test may have opened already. The flag is a plain `bool`, so calls to `open()` must not
        // overlap.
        if (!std::exchange(isOpen, true)) opening.set_value();
    }

private:
    bool isOpen = false;
    std::promise<void> opening;
    // Must be declared after `opening`, from which it is initialised.
    std::shared_future<void> opened = opening.get_future().share();
};

/// Long enough for any work here; a test that waits longer has hung.
constexpr auto PATIENCE = std::chrono::seconds(20);

class Loading : public testing::Test {
protected:
    ~Loading() override {
        // A test that fails early leaves works waiting at the gate, so it opens before the workers
        // are stopped. The works refer to this fixture, whose members are still alive here.
        gate.open();
        loader().stop();
        loader().setPace(Loader::Pace::AllAtOnce);
    }

    /// A request whose completion is written down by its name.
    void request(const std::string& name, std::function<void()> work,
                 Loader::Weight weight = Loader::Weight::Heavy) {
        // The completion writes to `delivered` without a lock, because it runs inside `deliver()`
        // on the test's own thread.
        loader().run(
            nullptr, std::move(work), [this, name] { delivered.push_back(name); }, weight);
    }

    /// Delivers until so many requests have been delivered; false if they never are.
    bool deliverUntil(std::size_t count) {
        // Delivers once before the first check. The deadline turns a request that never completes
        // into a failure instead of a hang.
        const auto end = std::chrono::steady_clock::now() + PATIENCE;
        for (loader().deliver(); delivered.size() < count; loader().deliver()) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    Gate gate;
    std::vector<std::string> delivered;
    LogCapture log;
};

}  // namespace

TEST_F(Loading, ALightRequestIsPaintedAndDeliveredWhileEveryHeavyOneWaits) {
    // One more than there are heavy workers, so each worker is blocked and one picture is still
    // queued when the text comes.
    for (std::size_t index = 0; index <= Loader::HEAVY_WORKERS; ++index)
        request("picture " + std::to_string(index), [this] { gate.pass(); });
    request(
        "text", [] {}, Loader::Weight::Light);

    ASSERT_TRUE(deliverUntil(1)) << "the text waited behind the pictures";
    EXPECT_EQ(delivered, std::vector<std::string>{"text"});

    gate.open();
    loader().waitForWork();
    loader().deliver();
    // The text overtook the pictures, but they keep the order in which they were requested.
    EXPECT_EQ(delivered, (std::vector<std::string>{"text", "picture 0", "picture 1", "picture 2"}));
}

TEST_F(Loading, WorksTogetherShareThePoolOnEveryCallAndFromAWorker) {
    constexpr int CALLS = 10;
    constexpr int WORKS = 6;
    std::mutex mutex;
    // Guarded by `mutex` together with `done`, since works of one call may run on several threads.
    std::set<pid_t> threads;
    int done = 0;
    const auto together = [&] {
        std::vector<std::function<void()>> works(WORKS, [&] {
            const std::scoped_lock lock(mutex);
            threads.insert(gettid());
            ++done;
        });
        Loader::runTogether(std::move(works));
    };

    // These calls come from the test's own thread, the batches below from the workers.
    for (int call = 0; call < CALLS; ++call) together();
    // Each worker busy with works together of its own, so that none is free to help.
    for (std::size_t index = 0; index < Loader::HEAVY_WORKERS; ++index)
        request("batch " + std::to_string(index), together);
    loader().waitForWork();
    loader().deliver();

    // Ten calls from here and one from each of the two workers, at six works each, make 72. The
    // batches can only finish if a caller does its own works when no one else is free to.
    EXPECT_EQ(done, (CALLS + static_cast<int>(Loader::HEAVY_WORKERS)) * WORKS);
    EXPECT_EQ(delivered, (std::vector<std::string>{"batch 0", "batch 1"}));
    // This thread and the workers, whatever the number of calls.
    EXPECT_LE(threads.size(), 1 + Loader::HEAVY_WORKERS);
}

TEST_F(Loading, AWorkThatThrowsIsLoggedAndCompletesAllTheSame) {
    request("fault", [] { throw std::runtime_error("out of memory"); });
    // Throws something that is no `std::exception`, so there is no message to log, but it still
    // has to be caught and to complete.
    request(
        "oddity", [] { throw 7; }, Loader::Weight::Light);
    // The works of one call may run side by side.
    std::atomic<int> together = 0;
    Loader::runTogether(
        {[&] { ++together; }, [] { throw std::logic_error("bad index"); }, [&] { ++together; }});
    loader().waitForWork();
    loader().deliver();

    // The works beside the one that threw have both run.
    EXPECT_EQ(together, 2);
    EXPECT_EQ(delivered, (std::vector<std::string>{"fault", "oddity"}));
    EXPECT_TRUE(log.has("background work failed: out of memory"));
    EXPECT_TRUE(log.has("background work failed: bad index"));
    EXPECT_EQ(log.linesWith("background work failed").size(), 3u);
}

TEST_F(Loading, ARequestStillAtWorkHoldsBackNoneAfterItAndHeldNoneIsDelivered) {
    // Occupies one heavy worker for the whole test, which leaves the others for "quick" and
    // "last".
    request("slow", [this] { gate.pass(); });
    request("quick", [] {});
    request(
        "light", [] {}, Loader::Weight::Light);
    request("last", [] {});
    loader().setHeld(true);
    for (int step = 0; step < 10; ++step) loader().deliver();
    EXPECT_TRUE(delivered.empty()) << "delivered while held";

    loader().setHeld(false);
    ASSERT_TRUE(deliverUntil(3));
    // Compared as a set, because these three are delivered as they finish and that order is open.
    EXPECT_EQ(std::set<std::string>(delivered.begin(), delivered.end()),
              (std::set<std::string>{"quick", "light", "last"}));
    gate.open();
    loader().waitForWork();
    loader().deliver();
    EXPECT_EQ(delivered.back(), "slow");
}

TEST_F(Loading, ASmoothPaceLeavesWhatComesAfterItsBudgetToTheNextStep) {
    // Each completion takes longer than the budget, so each step delivers one.
    const auto slowly = [this](const std::string& name) {
        loader().run(
            nullptr, [] {},
            [this, name] {
                std::this_thread::sleep_for(Loader::SMOOTH_BUDGET);
                delivered.push_back(name);
            });
    };
    for (const char* name : {"a", "b", "c"}) slowly(name);
    loader().waitForWork();
    // Set after the works are done, so only the time taken by completions counts against the
    // budget.
    loader().setPace(Loader::Pace::Smooth);
    loader().deliver();
    EXPECT_EQ(delivered, std::vector<std::string>{"a"});
    loader().deliver();
    EXPECT_EQ(delivered, (std::vector<std::string>{"a", "b"}));

    slowly("d");
    loader().waitForWork();
    loader().setPace(Loader::Pace::AllAtOnce);
    loader().deliver();
    // "c" was still left over, and the other pace delivers it and "d" in a single call, however
    // long they take.
    EXPECT_EQ(delivered, (std::vector<std::string>{"a", "b", "c", "d"}));
}

/// Of decodes that each leave more than the cap, the workers take one each and no more until the
/// deliveries take them; a light request is not held back. At the pace that tools use, nothing
/// waits.
TEST_F(Loading, ASmoothPaceDecodesNoFurtherWhileWhatWaitsForDeliveryIsOverTheCap) {
    constexpr std::size_t DECODES = 6;
    for (const Loader::Pace pace : {Loader::Pace::Smooth, Loader::Pace::AllAtOnce}) {
        SCOPED_TRACE(pace == Loader::Pace::Smooth ? "smooth" : "all at once");
        loader().setPace(pace);
        delivered.clear();
        // The works refer to these locals, so a round has to see all six decodes through before it
        // ends.
        Gate started;
        std::atomic<std::size_t> begun = 0;
        for (std::size_t index = 0; index < DECODES; ++index) {
            loader().decode(
                nullptr,
                [&] {
                    // Opens once both workers have a decode in hand. Without this, one could
                    // finish and fill the cap before the other had begun, and `begun` would be 1.
                    if (++begun == Loader::HEAVY_WORKERS) started.open();
                    gate.pass();
                    // The number of bytes that wait for delivery; a single decode is already over
                    // the cap.
                    return Loader::WAITING_BYTES_CAP + 1;
                },
                [this, index] { delivered.push_back("picture " + std::to_string(index)); });
        }
        // Both take one while nothing waits.
        started.pass();
        gate.open();
        loader().waitForWork();
        if (pace == Loader::Pace::AllAtOnce) {
            EXPECT_EQ(begun, DECODES);
            loader().deliver();
            EXPECT_EQ(delivered.size(), DECODES);
            continue;
        }
        // `waitForWork()` has returned although four decodes are still queued: those held back by
        // the cap are not waited for.
        EXPECT_EQ(begun, Loader::HEAVY_WORKERS);
        request(
            "text", [] {}, Loader::Weight::Light);
        loader().waitForWork();
        loader().deliver();
        // Looked up by name and not compared as a whole list, since a delivery makes room for
        // further decodes.
        for (const char* name : {"picture 0", "picture 1", "text"})
            EXPECT_TRUE(std::ranges::count(delivered, name) == 1) << name;

        // Six pictures and the text. Each delivery frees its share of the cap, so the rest must
        // follow by and by.
        ASSERT_TRUE(deliverUntil(DECODES + 1)) << "held back for good";
        EXPECT_EQ(begun, DECODES);
    }
}

/// What a request decoded no longer counts once it is dropped, delivered or not.
TEST_F(Loading, ADroppedDecodeLetsTheNextOnesThrough) {
    struct Requester : Ref {};
    loader().setPace(Loader::Pace::Smooth);
    RefPtr<Requester> requester = make<Requester>();
    // Three decodes for two workers, so under the cap one is still queued when its requester goes.
    for (int index = 0; index < 3; ++index) {
        loader().decode(
            requester, [] { return Loader::WAITING_BYTES_CAP + 1; },
            [this] { delivered.emplace_back("to the requester"); });
    }
    loader().waitForWork();
    requester = nullptr;
    // Ends the requester before the delivery, which then has to drop the results instead of
    // completing them.
    releaseTemporaries();
    loader().deliver();
    EXPECT_TRUE(delivered.empty());

    loader().decode(
        nullptr, [] { return Loader::WAITING_BYTES_CAP + 1; },
        [this] { delivered.emplace_back("next"); });
    // If the dropped bytes still counted, the cap would stay exceeded and this decode would never
    // start.
    ASSERT_TRUE(deliverUntil(1)) << "held back by what was dropped";
    EXPECT_EQ(delivered, std::vector<std::string>{"next"});
}

TEST_F(Loading, StoppingForgetsEveryRequestAndTheNextStartsTheWorkersAgain) {
    request("forgotten", [] {});
    // Whether or not its work has run by now, the first request must not complete any more. The
    // request after it needs no call to start the loader again.
    loader().stop();
    loader().deliver();
    request("next", [] {});
    loader().waitForWork();
    loader().deliver();
    EXPECT_EQ(delivered, std::vector<std::string>{"next"});
}
