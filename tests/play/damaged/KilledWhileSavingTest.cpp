#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include "Classes/app/Progress.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "tools/TemporaryFolder.h"

using namespace vx;
using Clock = std::chrono::steady_clock;

namespace {

/// What the saving process was at, in memory that outlives it.
struct Ledger {
    std::atomic<int> saved;
    std::atomic<int> saving;
};

[[noreturn]] void earnCoinsForEver(Ledger& ledger) {
    for (;;) {
        ++ledger.saving;
        Progress::addCoins(1);
        ++ledger.saved;
    }
}

/// Kills a process that does nothing but save, once it has saved and gone on for a while.
void killSaver(Ledger& ledger, Clock::duration delay) {
    const int balance = Progress::getCoins();
    ledger.saved = ledger.saving = balance;
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) earnCoinsForEver(ledger);
    while (ledger.saved == balance && waitpid(saver, nullptr, WNOHANG) == 0)
        std::this_thread::yield();
    ASSERT_NE(ledger.saved, balance) << "it ended by itself";
    std::this_thread::sleep_for(delay);
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
}

}  // namespace

TEST(KilledWhileSaving, AlwaysLeavesTheOldOrTheNewBalance) {
    constexpr int KILLS = 200;
    constexpr int MOST_TRIES = 100 * KILLS;
    const TemporaryFolder saves;
    files().setFolders(saves.path(), saves.path());
    store().reload();
    Progress::recordScore(0, 42);
    void* shared =
        mmap(nullptr, sizeof(Ledger), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Ledger& ledger = *new (shared) Ledger;

    std::mt19937 dice;
    int killsWhileWriting = 0;
    for (int tries = 0; killsWhileWriting < KILLS; ++tries) {
        ASSERT_LT(tries, MOST_TRIES) << "the kills miss the writes";
        ASSERT_NO_FATAL_FAILURE(killSaver(ledger, std::chrono::microseconds(dice() % 3000)));
        // It stays, as it would for a player, and the next save must cope with it.
        killsWhileWriting += std::filesystem::exists(saves.path() / "progress.json.new");

        store().reload();
        const int balance = Progress::getCoins();
        ASSERT_TRUE(balance == ledger.saved || balance == ledger.saving)
            << balance << " after a kill between " << ledger.saved << " and " << ledger.saving;
        ASSERT_EQ(Progress::getBestScore(0), 42);
    }
}
