/*
 * Plays whole rounds from a screen through the chooser into a game and back, and checks what is
 * paid, shown and kept in memory on the way. Pictures are followed by holding their textures and
 * asking whether they are set aside. Sounds are followed by taking their files away, after which
 * only a decoded one can still play. Where timing matters, the loader is held to stretch a load,
 * and the decodes made on the test's own thread are recorded to show that work was done ahead.
 */
#include <climits>
#include <set>

#include "Classes/app/Settings.h"
#include "Classes/clinic/HomeScene.h"
#include "Classes/clinic/WaitingRoomScene.h"
#include "Classes/minigames/Classify.h"
#include "Classes/minigames/MiniGamesScene.h"
#include "Classes/minigames/MiniTipsLayer.h"
#include "Classes/minigames/Mouse.h"
#include "Classes/minigames/SuperMan.h"
#include "Classes/treatment/CustomLevelLayer.h"
#include "engine/assets/DecodeLog.h"
#include "engine/assets/FrameCache.h"
#include "engine/assets/Loader.h"
#include "engine/assets/TextureCache.h"
#include "engine/audio/Audio.h"
#include "tests/play/minigames/MiniGameTest.h"

using namespace vx;

namespace {

class Round : public MiniGameTest {
protected:
    // Waits for the chooser itself, so it can follow directly on leaving a game, and returns once
    // the count-down is over.
    void choose(const std::string& card) {
        waitFor<MiniGamesScene>();
        press(card);
        require(gamer.passRules(), "the game did not start");
    }

    /// From the chooser to the next one.
    void whackMoles(int points) {
        choose("choose_1");
        playToScore(points);
        // Hitting a bomb ends the game at once, so the score stays near the one asked for.
        require(gamer.playToTheEnd(Move::Losing), "no bomb was hit");
        answer<MiniFinishLayer>("btn_ok");
        waitFor<MiniGamesScene>();
    }

    /// Earns 35 coins, and ends on the screen that it began on.
    template <class Screen>
    void goRoundFrom(const std::string& screen, const std::string& button) {
        start({.screen = screen});
        // A weak pointer, so that the test does not itself keep the screen alive until the
        // comparison after back.
        const WeakPtr<Screen> opener = &waitFor<Screen>();
        player.wait(4);
        const int coins = Progress::getCoins();
        press(button);
        whackMoles(105);

        std::vector<int> counted;
        // The condition never holds, so the counter is watched for the full two seconds.
        player.waitUntil(
            [&] {
                const int shown = std::stoi(textOf("text_coin")) - coins;
                // Only changes are noted, after the first reading, which is kept even when it is
                // 0.
                if (counted.empty() || shown != counted.back()) counted.push_back(shown);
                return false;
            },
            2);
        // The 35 coins for 105 points are counted up in tens, and the last step adds the remaining
        // 5.
        EXPECT_THAT(counted, testing::ElementsAre(0, 10, 20, 30, 35));
        EXPECT_TRUE(audio().isMusicPlaying());
        EXPECT_EQ(lastTune(), "MiniGames/Sounds/bg_minigame.mp3");

        press("btn_back");
        EXPECT_EQ(frames().find("go.png"), nullptr) << "the games' sheets stayed";
        // Back must uncover the very screen that opened the chooser, not a new one of the same
        // kind.
        EXPECT_EQ(&waitFor<Screen>(), opener.get());
        EXPECT_EQ(Progress::getCoins(), coins + 35);
        // The counter is compared only where the screen shows one.
        if (findVisible("text_coin")) {
            EXPECT_EQ(textOf("text_coin"), std::to_string(coins + 35));
        }
        EXPECT_TRUE(audio().isMusicPlaying());
        player.wait(1);
        // The button must still work after a round.
        press(button);
        waitFor<MiniGamesScene>();
    }

    /// Opens the first treatment and gives the background that it shows.
    RefPtr<Texture> treatmentBackground() {
        start({.screen = "level1"});
        waitFor<CustomLevelLayer>();
        player.wait(4);
        // The returned reference keeps the texture object alive, so a test can ask about it after
        // the screen has let its pixels go.
        RefPtr<Texture> background = textures().find("Levels/Level1/level1_bg1.jpg");
        require(background != nullptr, "the treatment shows no background");
        return background;
    }

    std::string lastTune() const {
        // Searches from the latest sound backwards for a path with "/bg" in it, as in
        // "MiniGames/Sounds/bg_minigame.mp3". Some tune must have been played before, as the
        // result is read without a check.
        return *std::find_if(sounds.rbegin(), sounds.rend(), [](const std::string& file) {
            return file.find("/bg") != std::string::npos;
        });
    }
};

TEST_F(Round, FromTheTitleScreen) {
    goRoundFrom<HomeScene>("home", "btn_mini");
}

TEST_F(Round, FromTheWaitingRoom) {
    goRoundFrom<WaitingRoomScene>("waiting-room", "coin_add");
}

TEST_F(Round, FromATreatment) {
    goRoundFrom<CustomLevelLayer>("level1", "coin_add");
}

TEST_F(Round, ATreatmentLetsItsPicturesGoWhileAGameIsPlayedAndHasThemBackInTheChooser) {
    const RefPtr<Texture> background = treatmentBackground();
    press("coin_add");
    choose("choose_1");
    EXPECT_TRUE(background->isSetAside());
    pauseTheGame();
    answer<MiniPauseLayer>("btn_exit");
    waitFor<MiniGamesScene>();
    player.wait(1);
    // The picture is back while the chooser still shows, before back is pressed.
    EXPECT_FALSE(background->isSetAside());
    press("btn_back");
    waitFor<CustomLevelLayer>();
    EXPECT_FALSE(background->isSetAside());
}

/// A screen that opens the chooser, and the button that does.
struct Opener {
    const char* screen;
    const char* button;

    // GoogleTest finds this function by its name and prints the screen in place of the raw bytes
    // of the struct.
    friend void PrintTo(const Opener& opener, std::ostream* out) { *out << opener.screen; }
};

class UnderTheChooser : public Round, public testing::WithParamInterface<Opener> {
protected:
    // Sprites that share a sheet add it once, and those without a texture add nothing. The
    // references keep the textures valid for questions after the screen has changed.
    static std::set<RefPtr<Texture>> shownPictures() {
        std::set<RefPtr<Texture>> shown;
        for (const Sprite* sprite : findAll<Sprite>()) {
            if (Texture* texture = sprite->getTexture()) shown.insert(texture);
        }
        return shown;
    }
};

TEST_P(UnderTheChooser, EveryPictureThatTheScreenShowsAndTheChooserDoesNotIsSetAsideAndComesBack) {
    start({.screen = GetParam().screen});
    player.wait(4);
    const std::set<RefPtr<Texture>> underneath = shownPictures();
    press(GetParam().button);
    waitFor<MiniGamesScene>();
    player.wait(1);
    // Taken before the game opens, because pictures that the chooser shares with the screen
    // beneath must stay in.
    const std::set<RefPtr<Texture>> inChooser = shownPictures();
    choose("choose_1");
    for (const RefPtr<Texture>& picture : underneath) {
        // Checks both directions: a picture of the screen alone must be set aside, and a shared
        // one must not.
        EXPECT_EQ(picture->isSetAside(), !inChooser.contains(picture)) << picture->getSource();
    }
    pauseTheGame();
    answer<MiniPauseLayer>("btn_exit");
    waitFor<MiniGamesScene>();
    press("btn_back");
    player.wait(2);
    for (const RefPtr<Texture>& picture : underneath)
        EXPECT_FALSE(picture->isSetAside()) << picture->getSource();
}

TEST_P(UnderTheChooser, TheScreenLetsThePicturesOfTheChooserGoOnceItIsBack) {
    constexpr const char* CHOOSER_ONLY = "MiniGames/mini_public.png";
    start({.screen = GetParam().screen});
    player.wait(4);
    press(GetParam().button);
    waitFor<MiniGamesScene>();
    player.wait(1);
    // Shows that the sheet was loaded at all; otherwise its absence at the end would prove
    // nothing.
    ASSERT_NE(textures().find(CHOOSER_ONLY), nullptr);
    press("btn_back");
    player.wait(1);
    EXPECT_EQ(findFirst<MiniGamesScene>(), nullptr);
    EXPECT_EQ(textures().find(CHOOSER_ONLY), nullptr) << "the chooser's pictures stayed";
}

INSTANTIATE_TEST_SUITE_P(, UnderTheChooser,
                         testing::Values(Opener{"home", "btn_mini"},
                                         Opener{"waiting-room", "coin_add"},
                                         Opener{"level1", "coin_add"}, Opener{"level2", "coin_add"},
                                         Opener{"level3", "coin_add"},
                                         Opener{"level4", "coin_add"}),
                         [](const auto& info) {
                             std::string name = info.param.screen;
                             // GoogleTest allows no hyphen in a test's name, so "waiting-room"
                             // becomes "waitingroom".
                             std::erase(name, '-');
                             return name;
                         });

TEST_F(Round, ATreatmentLetsItsSoundsGoUnderTheChooserAndHasThemDecodedAheadForBack) {
    useOwnResources();
    treatmentBackground();
    press("coin_add");
    waitFor<MiniGamesScene>();
    player.wait(1);
    // What is still decoded plays without its file.
    for (const char* file : {"Sounds/Level1/plunger_pop_1.mp3", "Sounds/Public/threewayset.mp3"}) {
        takeAway(file);
        // With the file gone, a sound that is no longer decoded cannot start, and 0 is returned.
        EXPECT_EQ(audio().playEffect(file), 0u) << file << " stayed decoded under the chooser";
    }
    EXPECT_NE(audio().playEffect("Sounds/Public/button.mp3"), 0u) << "the chooser's own went";

    press("btn_back");
    waitFor<CustomLevelLayer>();
    // The workers finish and one more stretch of steps runs before the watch begins, so that only
    // decodes caused by playing the tools' sounds are counted.
    loader().waitForWork();
    player.wait(0.1);
    decodes().watchThisThread();
    for (const char* file :
         {"Sounds/Level1/large_metal_clippers.mp3", "Sounds/Public/salivapump.mp3"})
        EXPECT_NE(audio().playEffect(file), 0u);
    EXPECT_THAT(decodes().take(), testing::IsEmpty()) << "decoded as the tools were used";
}

TEST_F(Round, BackHasTheTreatmentsSoundsDecodedOnlyOnceTheChooserHasGone) {
    useOwnResources();
    treatmentBackground();
    press("coin_add");
    waitFor<MiniGamesScene>();
    // A game sets the treatment's pictures aside, so that back shows the chooser until they are in.
    loader().setHeld(true);
    // The held loader keeps the game from coming, but the treatment's pictures are already set
    // aside by this press.
    press("choose_3");
    press("btn_back");
    loader().waitForWork();
    // The chooser must still be there, or the next check would not be about the time before it
    // goes.
    ASSERT_NE(findFirst<MiniGamesScene>(), nullptr);
    takeAway("Sounds/Level1/large_metal_clippers.mp3");
    EXPECT_EQ(audio().playEffect("Sounds/Level1/large_metal_clippers.mp3"), 0u)
        << "decoded while the chooser still held its own";

    loader().setHeld(false);
    waitFor<CustomLevelLayer>();
    loader().waitForWork();
    player.wait(0.1);
    decodes().watchThisThread();
    // Another sound than before, since the file of the first one has been taken away.
    EXPECT_NE(audio().playEffect("Sounds/Public/salivapump.mp3"), 0u);
    EXPECT_THAT(decodes().take(), testing::IsEmpty()) << "decoded as the tools were used";
}

TEST_F(Round, AGameLetsItsFramesGoOnceTheChooserIsBackWhileATreatmentKeepsAllOfItsOwn) {
    start({.screen = "level1"});
    waitFor<CustomLevelLayer>();
    player.wait(4);
    press("coin_add");
    choose("choose_2");
    // The frame has to be there during the game for its later absence to mean anything.
    ASSERT_NE(frames().find("squirrel.png"), nullptr);
    pauseTheGame();
    answer<MiniPauseLayer>("btn_exit");
    waitFor<MiniGamesScene>();
    player.wait(1);
    EXPECT_EQ(frames().find("squirrel.png"), nullptr) << "the game's sheet stayed";
    // These belong to the treatment and must stay although the game's own sheet goes.
    for (const char* shownLater : {"level1_1/tools_5.png", "studio_ui/level/btn_done.png"})
        EXPECT_NE(frames().find(shownLater), nullptr) << shownLater;
}

TEST_F(Round, BackBeforeTheGameHasComeShowsTheScreenUnderWithAllItsPicturesAndDecodesNothing) {
    const RefPtr<Texture> background = treatmentBackground();
    press("coin_add");
    waitFor<MiniGamesScene>();

    // As on a device too slow to decode the game before the player changes their mind.
    decodes().watchThisThread();
    // From here no load completes, so back is pressed while the game is still on its way.
    loader().setHeld(true);
    press("choose_3");
    ASSERT_TRUE(background->isSetAside());
    press("btn_back");
    // Steps are drawn while nothing can load. A picture decoded on this thread to get it shown
    // would turn up in the last check.
    for (int shown = 0; shown < 10; ++shown) player.step(Engine::Rasterise::Yes);
    loader().setHeld(false);
    waitFor<CustomLevelLayer>();
    for (int shown = 0; shown < 10; ++shown) player.step(Engine::Rasterise::Yes);

    EXPECT_FALSE(background->isSetAside());
    EXPECT_EQ(findFirst<MiniGamesScene>(), nullptr);
    EXPECT_EQ(findFirst<SuperMan>(), nullptr) << "the game came after back";
    // What was loaded for the abandoned game must not stay behind either.
    EXPECT_EQ(textures().find("MiniGames/SuperMan/superman_BJ.jpg"), nullptr);
    EXPECT_THAT(decodes().take(), testing::IsEmpty()) << "decoded while the game was stepped";
}

TEST_F(Round, EachCardOpensItsGameWithItsRules) {
    start({.screen = "chooser"});
    int number = 0;
    for (const char* type : {"Mouse", "Ladder", "SuperMan", "Classify"}) {
        waitFor<MiniGamesScene>();
        EXPECT_EQ(findAll<Armature>().size(), 4u);
        // The number goes up before use, so the four games take cards and voices 1 to 4.
        choose("choose_" + std::to_string(++number));
        EXPECT_EQ(getTypeName(game()), type);
        EXPECT_TRUE(heard("Levels/VoiceOver/mini_" + std::to_string(number) + ".mp3"));
        pauseTheGame();
        answer<MiniPauseLayer>("btn_exit");
    }
    // An index below the table gives the first game and one beyond it the last: -1 gives Mouse and
    // 7 gives Classify.
    EXPECT_TRUE(dynamic_cast<Mouse*>(MiniGameLayer::getGameLayer(-1)));
    EXPECT_TRUE(dynamic_cast<Classify*>(MiniGameLayer::getGameLayer(7)));
    // Indexes count from 0, so the fourth card is 3.
    EXPECT_EQ(MiniGameLayer::getCurrentGameIndex(), 3);
}

TEST_F(Round, TheRulesLeaveTheirVoiceAndAGameItsSoundsDecodedNoLonger) {
    useOwnResources();
    start({.screen = "chooser"});
    choose("choose_1");
    // What is still decoded plays without its file.
    takeAway("Levels/VoiceOver/mini_1.mp3");
    EXPECT_EQ(audio().playEffect("Levels/VoiceOver/mini_1.mp3"), 0u) << "the rules stayed decoded";
    playToScore(10);
    require(gamer.playToTheEnd(Move::Losing), "no bomb was hit");
    answer<MiniFinishLayer>("btn_ok");
    waitFor<MiniGamesScene>();
    player.wait(1);
    // One sound of the finish popup and one of the game itself.
    for (const char* file : {"MiniGames/Sounds/gameover.mp3", "MiniGames/Sounds/mouse/bomb.mp3"}) {
        takeAway(file);
        EXPECT_EQ(audio().playEffect(file), 0u) << file << " stayed decoded";
    }
}

// The parameter is the number of the card in the chooser.
class SoundsAhead : public MiniGameTest, public testing::WithParamInterface<int> {};

TEST_P(SoundsAhead, AGamePlaysToItsEndOnTheSoundsThatTheChooserHadDecodedAhead) {
    useOwnResources();
    start({.screen = "chooser"});
    waitFor<MiniGamesScene>();
    press("choose_" + std::to_string(GetParam()));
    require(gamer.passRules(), "the game did not start");
    // The last step may have asked for some, which the workers have yet to read.
    loader().waitForWork();
    // Its tune streams from its file, and the rest do not.
    for (const char* folder :
         {"Sounds/Public", "MiniGames/Sounds/mouse", "MiniGames/Sounds/Frog",
          "MiniGames/Sounds/Racing", "MiniGames/Sounds/Sort", "MiniGames/Sounds/Squirrel",
          "MiniGames/Sounds/Superman", "MiniGames/Sounds/Tap", "MiniGames/Sounds/gameover.mp3"})
        takeAway(folder);
    // The condition never holds, so good moves go on for eight seconds and the sounds of ordinary
    // play get used. The result is therefore of no interest.
    gamer.playUntil([] { return false; }, Move::Good, 0, 8);
    require(gamer.playToTheEnd(Move::Losing), "the game did not end");
    waitFor<MiniFinishLayer>(60);
    // Taken away, these would pass unremarked.
    EXPECT_THAT(log.missingAssets(), testing::IsEmpty());
}

// The end of the range is left out, which gives cards 1 to 4.
INSTANTIATE_TEST_SUITE_P(, SoundsAhead, testing::Range(1, 5));

TEST_F(Round, ALowerScoreLeavesTheBestAndTheBalanceStopsAtItsLimit) {
    start({.screen = "chooser"});
    // A stored best beyond the range of an int is read as INT_MAX, and the ten points of this
    // round must not replace it.
    saveStringForKey(Progress::getBestScoreKey(0), "99999999999");
    // One coin below the limit: the three coins for ten points would overflow if they were simply
    // added.
    saveIntForKey(Progress::COINS_KEY, INT_MAX - 1);
    whackMoles(10);
    player.wait(1);
    EXPECT_EQ(textOf("text_coin"), std::to_string(INT_MAX));
    EXPECT_EQ(Progress::getBestScore(0), INT_MAX);
}

TEST_F(Round, AGameThatCannotBeBuiltLeavesTheChooser) {
    // Taken away before the start, so that the game's background cannot have been loaded already.
    takeAway("MiniGames/SuperMan/superman_BJ.jpg");
    start({.screen = "chooser"});
    const MiniGamesScene* chooser = &waitFor<MiniGamesScene>();
    press("choose_3");
    player.wait(1);
    // The same chooser must remain, and the card pressed next shows that it still takes input
    // after the failure.
    EXPECT_EQ(findFirst<MiniGamesScene>(), chooser);
    choose("choose_2");
}

TEST_F(Round, TheCountDownTakesFiveSecondsWhateverIsTappedOrMissing) {
    start({.screen = "mouse"});
    player.tap(VisibleRect::center());
    player.wait(1);
    ASSERT_TRUE(findVisible("box_tips")) << "a tap before the rules have grown does nothing";

    // Drops the frames that nothing shows yet, so the count-down has to run with pictures missing.
    // They account for the five misses expected at the end.
    frames().removeUnused();
    ASSERT_TRUE(gamer.tapRules());
    player.wait(2);
    // A press on pause during the count-down must not hold it up.
    press("btn_pause");
    // After the tap on the rules 2 + 2.85 = 4.85 seconds have passed and play has not begun; 0.2
    // later, at 5.05, it has.
    player.wait(2.85);
    EXPECT_FALSE(game().isPlaying());
    player.wait(0.2);
    EXPECT_TRUE(game().isPlaying());
    EXPECT_EQ(timesHeard("MiniGames/Sounds/countdown.mp3"), 3);
    EXPECT_TRUE(heard("Levels/VoiceOver/go.mp3"));
    EXPECT_EQ(log.missingAssets().size(), 5u);
    log.clear();
}

}  // namespace
