/*
 * Saves texts, reads them back as a new run would, and checks what becomes of them when the file
 * is damaged or cannot be written. Calling reload drops what is in memory, so the answers after it
 * come from the file.
 */
#include <fstream>

#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FullDisk.h"

using namespace vx;

using Store = EngineTest;

TEST_F(Store, KeepsTextsForTheNextRun) {
    // Non-ASCII letters, quotes and line breaks have to survive the escaping in the file.
    EXPECT_TRUE(store().setString("name", "Zo\u00eb \"Z\"\n"));
    store().reload();
    EXPECT_EQ(store().getString("name"), "Zo\u00eb \"Z\"\n");
    EXPECT_EQ(store().getString("other"), "");
}

TEST_F(Store, MovesEachUnreadableFileAside) {
    const std::string file = saves.path() / "progress.json";
    // The first text breaks off inside a string. The second is sound JSON, but its value is a
    // number where a text belongs.
    for (const char* damaged : {"{\"coins\": \"NjA", "{\"coins\": 60}"}) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // it is read.
        std::ofstream(file) << damaged;
        store().reload();
        EXPECT_EQ(store().getString("coins"), "");
        EXPECT_TRUE(store().setString("coins", "MA=="));
    }
    EXPECT_EQ(files().read(file + ".damaged"), "{\"coins\": \"NjA");
    // The second copy gets a number, so it does not overwrite the first.
    EXPECT_EQ(files().read(file + ".damaged2"), "{\"coins\": 60}");
}

TEST_F(Store, AFullDiskIsReportedAndLeavesTheOldValue) {
    store().setString("coins", "old");
    {
        const FullDisk full;
        EXPECT_FALSE(store().setString("coins", "new"));
    }
    EXPECT_TRUE(log.has("File too large"));
    // The failed write still changes the value in memory, and the file keeps the old one.
    EXPECT_EQ(store().getString("coins"), "new");
    store().reload();
    EXPECT_EQ(store().getString("coins"), "old");
}
