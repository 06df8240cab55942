/*
 * Launches the game on a save folder that is read-only, full, not a folder at all, or holds a
 * damaged save, and checks that play goes on and the log names the trouble. Each test prepares the
 * folder first and then calls playAndEarn with the balance expected at launch: 25 when the save
 * could be read, 60 on a fresh start.
 */
#include <fstream>

#include "Classes/app/Notifications.h"
#include "Classes/app/Progress.h"
#include "engine/core/NotificationCenter.h"
#include "engine/storage/Files.h"
#include "tests/support/ClinicTest.h"
#include "tests/support/FileRights.h"
#include "tests/support/FullDisk.h"

using namespace vx;
namespace fs = std::filesystem;

namespace {

const std::string SAVE_WITH_25_COINS = std::string(R"({")") + Progress::COINS_KEY +
                                       R"(": "MjU=", ")" + Progress::FIRST_RUN_KEY +
                                       R"(": "MQ=="})";
const std::string DAMAGED_SAVE = SAVE_WITH_25_COINS.substr(0, 50);

class SaveFolder : public ClinicTest {
protected:
    // This body runs before the members are destroyed, so the folder is writable again by the time
    // saves goes.
    ~SaveFolder() override {
        fs::permissions(saves.path(), fs::perms::owner_write, fs::perm_options::add);
    }

    void holds(const std::string& bytes) { std::ofstream(saveFile) << bytes; }

    // Taking write permission from the folder stops files being created or renamed in it, while
    // the save inside can still be read.
    void makeReadOnly() {
        obeyFilePermissions();
        fs::permissions(saves.path(), fs::perms::owner_write, fs::perm_options::remove);
    }

    /// From the launch to the waiting room, where ten more coins must show.
    void playAndEarn(int startingCoins, const fs::path& folder) {
        start({.saveFolder = folder});
        waitForTitle();
        pressPlay();
        waitFor<WaitingRoomScene>();
        EXPECT_EQ(textOf("text_coin"), std::to_string(startingCoins));
        Progress::addCoins(10);
        notifications().post(REFREASH_UI);
        EXPECT_EQ(textOf("text_coin"), std::to_string(startingCoins + 10));
    }

    bool logsItCannotSave(const std::string& reason) {
        return log.has("cannot save " + saveFile + ": " + reason);
    }

    TemporaryFolder saves;
    // Declared after saves, whose path it needs. It is not const because one test points it
    // elsewhere.
    std::string saveFile = saves.path() / "progress.json";
};

}  // namespace

TEST_F(SaveFolder, WithADamagedSaveTheGameStartsAfreshAndKeepsThatFile) {
    holds(DAMAGED_SAVE);
    playAndEarn(60, saves.path());
    EXPECT_TRUE(log.has(saveFile + " is not JSON, and is now " + saveFile + ".damaged"));
    EXPECT_EQ(files().read(saveFile + ".damaged"), DAMAGED_SAVE);
    // The second launch finds 60 + 10 coins, so the first one did save in place of the damaged
    // file.
    playAndEarn(70, saves.path());
}

TEST_F(SaveFolder, WhenReadOnlyTheGamePlaysOnAndSaysSo) {
    holds(SAVE_WITH_25_COINS);
    makeReadOnly();
    playAndEarn(25, saves.path());
    EXPECT_TRUE(logsItCannotSave("Permission denied"));
    EXPECT_EQ(files().read(saveFile), SAVE_WITH_25_COINS);
}

TEST_F(SaveFolder, WhenFullTheGamePlaysOnAndSaysSo) {
    holds(SAVE_WITH_25_COINS);
    {
        // The launch and the attempt to save both fall within this object's life, and the checks
        // come after it.
        const FullDisk full;
        playAndEarn(25, saves.path());
    }
    EXPECT_TRUE(logsItCannotSave("File too large"));
    EXPECT_EQ(files().read(saveFile), SAVE_WITH_25_COINS);
}

TEST_F(SaveFolder, ADamagedSaveThatCannotBeMovedIsLeftAlone) {
    holds(DAMAGED_SAVE);
    makeReadOnly();
    playAndEarn(60, saves.path());
    // The game gives up the save rather than write over a file it could neither read nor move.
    EXPECT_TRUE(logsItCannotSave("a file that cannot be read is in the way"));
    EXPECT_EQ(files().read(saveFile), DAMAGED_SAVE);
}

TEST_F(SaveFolder, WhenItCannotBeMadeTheGamePlaysOnAndSaysSo) {
    const fs::path folder = saves.path() / "a file";
    std::ofstream(folder) << "in the way";
    // The path runs through a plain file, hence the reason "Not a directory". logsItCannotSave
    // builds its message from saveFile, so that has to follow.
    saveFile = folder / "progress.json";
    playAndEarn(60, folder);
    EXPECT_TRUE(log.has("cannot make the save folder"));
    EXPECT_TRUE(logsItCannotSave("Not a directory"));
}
