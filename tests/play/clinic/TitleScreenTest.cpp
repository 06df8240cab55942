/*
 * Follows the title screen from the logo to the waiting room: its timing and music, the coins of a
 * first run, the back key's question and which buttons answer when. The tests about coins start
 * the game on a save folder of their own, so that they decide what an earlier run has left there.
 */
#include "Classes/app/Progress.h"
#include "Classes/app/Settings.h"
#include "Classes/libs/kfr_extends/BQPopups.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "tests/support/ClinicTest.h"
#include "tests/support/FullDisk.h"

using namespace vx;
using namespaceBQ::BQPopups;

using TitleScreen = ClinicTest;

TEST_F(TitleScreen, FollowsTheLogoAfterSevenSecondsWithMusicAndItsName) {
    start();
    player.wait(6.9);
    EXPECT_EQ(findFirst<HomeScene>(), nullptr);
    player.wait(0.2);
    EXPECT_NE(findFirst<HomeScene>(), nullptr);
    EXPECT_TRUE(audio().isMusicPlaying());
    player.wait(1);
    EXPECT_TRUE(heard("Levels/VoiceOver/app_name.mp3"));
}

TEST_F(TitleScreen, OnlyTheFirstRunGivesSixtyCoins) {
    const TemporaryFolder saves;
    start({.screen = "home", .saveFolder = saves.path()});
    EXPECT_EQ(store().getString(Progress::COINS_KEY), "NjA=");
    // An empty purse must not pass for a first run. The second start uses the same folder and has
    // to keep the 0.
    saveIntForKey(Progress::COINS_KEY, 0);

    start({.screen = "home", .saveFolder = saves.path()});
    EXPECT_EQ(Progress::getCoinText(), "0");
}

TEST_F(TitleScreen, AFirstRunCutShortAfterOneWriteStillHasItsCoins) {
    const TemporaryFolder saves;
    // The first write fails; whatever is in memory then is all it had.
    std::optional<FullDisk> full;
    // Writes fail for as long as this object exists. The log sink destroys it at the first
    // failure, so the writes after that go through.
    full.emplace();
    std::string coinsAtFirstWrite;
    setLogSink([&](const std::string& line) {
        // Once the disk is free again `full` is empty, and later lines can no longer overwrite the
        // coins noted at the first failure.
        if (!full || !line.starts_with("cannot save " + (saves.path() / "progress.json").string()))
            return;
        coinsAtFirstWrite = store().getString(Progress::COINS_KEY);
        full.reset();
    });
    start({.screen = "home", .saveFolder = saves.path()});
    // The sink refers to locals of this test, so it has to go before they do.
    setLogSink({});
    EXPECT_EQ(coinsAtFirstWrite, "NjA=");
}

TEST_F(TitleScreen, OnlyThePlayButtonLeadsToTheWaitingRoom) {
    start({.screen = "home"});
    waitForTitle();
    player.tap({320, 700});
    EXPECT_FALSE(heard("Sounds/StartPage/play.mp3"));
    pressPlay();
    waitFor<WaitingRoomScene>();
    EXPECT_EQ(textOf("text_coin"), "60");
    EXPECT_EQ(timesHeard("Sounds/StartPage/bgm_home.mp3"), 1) << "the tune plays on";

    press("btn_home");
    waitForTitle();
    pressPlay();
    waitFor<WaitingRoomScene>();
}

TEST_F(TitleScreen, TheBackKeyAsksOnceBeforeTheGameEnds) {
    start({.screen = "home"});
    waitForTitle();
    player.pressBack();
    // The question is open already, and a second press must not lay another over it.
    player.pressBack();
    EXPECT_EQ(findAll<BQPopups>().size(), 1u);
    EXPECT_EQ(textOf("text"), "Are you sure you want to exit the game?");
    press("btn_no");
    EXPECT_FALSE(driver->hasEnded());

    player.pressBack();
    press("btn_yes");
    EXPECT_TRUE(driver->hasEnded());
}

TEST_F(TitleScreen, StaysAliveWhenTheExitQuestionCannotBeLoaded) {
    // Taken away before the start, so the back key finds no layout to build its question from. The
    // play button must still work afterwards.
    takeAway(BQPopups::YES_NO_LAYOUT);
    start({.screen = "home"});
    waitForTitle();
    player.pressBack();
    pressPlay();
    waitFor<WaitingRoomScene>();
}

TEST_F(TitleScreen, NoButtonAnswersOncePlayHasBeenPressed) {
    start({.screen = "home", .withHost = false});
    // This button's pause begins while the play button is still growing, and ends after its press.
    player.wait(1.6);
    press("btn_privacy");
    player.wait(0.3);
    pressPlay();
    ASSERT_TRUE(heard("Sounds/StartPage/play.mp3"));
    player.wait(0.25);
    // The change to the waiting room has not begun yet, so a button that still answered would
    // start its own here.
    press("btn_mini");
    EXPECT_FALSE(stage().isChanging());
    waitFor<WaitingRoomScene>();
}
