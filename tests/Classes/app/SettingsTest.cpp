/*
 * Runs the Base64 codec on its own first, then the settings and progress functions that sit on the
 * key-value store. The store tests save through one function and read back through another,
 * through the raw store or through Progress, so a value has to survive the whole path. Both
 * settings of the useXml flag go through the same steps.
 */
#include <climits>
#include <filesystem>

#include "Classes/app/Base64.h"
#include "Classes/app/Progress.h"
#include "Classes/app/Settings.h"
#include "engine/storage/KeyValueStore.h"
#include "tests/support/EngineTest.h"

using namespace namespaceBQ;
using namespace vx;

TEST(Base64, GoesBothWays) {
    // The last case passes its length because a string built from a bare literal would stop at the
    // zero byte.
    const std::pair<std::string, std::string> CASES[] = {{"", ""},
                                                         {"f", "Zg=="},
                                                         {"fo", "Zm8="},
                                                         {"foobar", "Zm9vYmFy"},
                                                         {{"\xfb\xff\0", 3}, "+/8A"}};
    for (const auto& [bytes, text] : CASES) {
        EXPECT_EQ(base64_encode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()),
                  text);
        EXPECT_EQ(base64_decode(text), bytes);
    }
}

TEST(Base64, DecodesUpToTheFirstStrangeCharacter) {
    // In "Zm9vY" the first four characters give three bytes, while the fifth carries only six
    // bits, too few for another byte, so it is dropped.
    const std::pair<std::string, std::string> CASES[] = {
        {"Zm8", "fo"}, {"Zm9vY", "foo"}, {"Zm9vYg!mFy", "foob"}, {"Zg==Zg==", "f"}, {"\xe9Zg", ""}};
    for (const auto& [text, bytes] : CASES) EXPECT_EQ(base64_decode(text), bytes) << text;
}

using Settings = EngineTest;

TEST_F(Settings, EitherStoreKeepsItsOwnValues) {
    for (const bool useXml : {false, true}) {
        EXPECT_EQ(readIntStringForKey("key", 7, useXml), "7");
        EXPECT_TRUE(saveIntForKey("key", -12, useXml));
        // An empty string is refused, and the -12 saved just before must still be there after the
        // reload.
        EXPECT_FALSE(saveStringForKey("key", "", useXml));
        store().reload();
        EXPECT_EQ(readIntStringForKey("key", 7, useXml), "-12");
    }
}

TEST_F(Settings, ASaveThatReachesNoDiskIsFalse) {
    std::filesystem::remove_all(saves.path());
    for (const bool useXml : {false, true}) {
        EXPECT_FALSE(saveIntForKey("number", 1, useXml));
        EXPECT_FALSE(saveStringForKey("text", "a", useXml));
    }
    EXPECT_EQ(readStringForKey("text", "fallback", true), "fallback");
}

TEST_F(Settings, TheStartingCoinsAreGivenOnce) {
    Progress::applyFirstRunDefaults();
    EXPECT_EQ(store().getString("91e5cb08193255ad1ac32b39d904d9ba7b90b3cc"), "NjA=");
    EXPECT_EQ(readStringForKey("bc287d3f869ae523b1363bff62ad668c127ddaaf", ""), "63bff62ad668c127");
    Progress::addCoins(5);
    Progress::applyFirstRunDefaults();
    EXPECT_EQ(Progress::getCoinText(), "65");
}

TEST_F(Settings, TheBalanceDoesNotWrapRound) {
    Progress::addCoins(INT_MAX - 1);
    // INT_MAX - 1 plus 10 lies nine past the largest int, so the sum has to stop at INT_MAX.
    Progress::addCoins(10);
    EXPECT_EQ(Progress::getCoins(), INT_MAX);
}

TEST_F(Settings, EachGameKeepsItsHighestScore) {
    for (const int score : {5, 9, 3}) Progress::recordScore(2, score);
    EXPECT_EQ(readIntStringForKey("fae1fa5b6602", 0), "9");
    EXPECT_EQ(Progress::getBestScoreText(1), "0");
}
