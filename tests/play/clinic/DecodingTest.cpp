#include "Classes/app/HeldFiles.h"
#include "Classes/clinic/LevelScene.h"
#include "Classes/libs/kfr_extends/BQFireworks.h"
#include "Classes/minigames/MiniGamesScene.h"
#include "Classes/minigames/MiniPauseLayer.h"
#include "Classes/treatment/BQTool.h"
#include "Classes/treatment/CustomLevelLayer.h"
#include "engine/assets/DecodeLog.h"
#include "engine/assets/Loader.h"
#include "engine/assets/TextureCache.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Stage.h"
#include "tests/support/ClinicTest.h"
#include "tools/players/Dentist.h"
#include "tools/players/Gamer.h"

using namespace vx;
using testing::ElementsAre;

namespace {

class Decoding : public ClinicTest {
protected:
    /// Starts the chooser's first game, plays it so many seconds, and leaves it by its pause menu.
    void playTheFirstGameAndLeave(double seconds) {
        press("choose_1");
        require(gamer.passRules(), "the game did not start");
        if (seconds > 0) gamer.playUntil([] { return false; }, Gamer::Move::Good, 0, seconds);
        press("btn_pause");
        waitFor<MiniPauseLayer>();
        player.wait(2.1);
        press("btn_exit");
        waitFor<MiniGamesScene>();
    }

    Gamer gamer{player};
};

TEST_F(Decoding, ARoundDecodesOnTheMainThreadOnlyWhatTheScreensReadAtOnce) {
    decodes().watchThisThread();
    start();
    waitForTitle();
    pressPlay();
    waitFor<WaitingRoomScene>();
    waitUntilSeated(1);
    tapPatient(0);
    waitFor<CustomLevelLayer>();
    player.wait(4);
    press("coin_add");
    waitFor<MiniGamesScene>();
    playTheFirstGameAndLeave(5);
    press("btn_back");
    waitFor<CustomLevelLayer>();
    player.wait(2);
    // To the fireworks at its end, whose sheet was set aside under the game.
    ASSERT_TRUE(Dentist(player).treatPatient());
    ASSERT_TRUE(pressDoneForTheFireworks());

    // Pictures and sounds alike. The logo, shown as the game starts, and the click of every
    // button, which stays decoded for the whole run.
    EXPECT_THAT(decodes().take(),
                ElementsAre("loading/ui_loading.jpg", "Sounds/Public/button.mp3"));
}

constexpr const char* TOOL_SOUND = "Sounds/Level1/plunger_pop_1.mp3";

TEST_F(Decoding, ATreatmentHasItsSoundsDecodedOnceTheScreenBeforeHasGone) {
    useOwnResources();
    start({.screen = "level1"});
    require(player.waitUntil([] { return findFirst<BQTool>() != nullptr; }),
            "the treatment has no tools");
    require(stage().isChanging(), "the treatment was built after its fade");
    loader().waitForWork();
    player.step();
    // Had it been decoded already, it would play without its file.
    takeAway(TOOL_SOUND);
    ASSERT_TRUE(player.waitUntil([] { return !stage().isChanging(); }, 2));
    loader().waitForWork();
    player.wait(0.5);
    EXPECT_EQ(audio().playEffect(TOOL_SOUND), 0u) << "decoded under the fade";
    log.clear();
}

class IntoATreatment : public Decoding, public testing::WithParamInterface<int> {};

TEST_P(IntoATreatment, NothingIsDecodedOnTheMainThreadAsItFadesInAndSettles) {
    start({.screen = "waiting-room"});
    waitFor<WaitingRoomScene>();
    player.wait(2);
    decodes().watchThisThread();
    LevelScene::enterRoom(GetParam(), 1);
    waitFor<CustomLevelLayer>();
    ASSERT_TRUE(player.waitUntil([] { return !stage().isChanging(); }, 3));
    player.wait(1);
    EXPECT_THAT(decodes().take(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, IntoATreatment, testing::Range(0, 4));

TEST_F(Decoding, AReleaseLeavesTheSoundsOfTheScreenThatIsShownDecoded) {
    useOwnResources();
    start({.screen = "level1"});
    waitFor<CustomLevelLayer>();
    player.wait(4);
    loader().waitForWork();
    // What is still decoded plays without its file.
    takeAway(TOOL_SOUND);
    releaseUnusedFiles();
    loader().waitForWork();
    player.step();
    EXPECT_NE(audio().playEffect(TOOL_SOUND), 0u) << "freed and decoded again";
}

TEST_F(Decoding, ANewcomerAfterAGameFindsThePictureOfItsRigDecoded) {
    start({.screen = "waiting-room"});
    waitFor<WaitingRoomScene>();
    const WeakPtr<Person> leaving = &waitUntilSeated(0);
    press("coin_add");
    waitFor<MiniGamesScene>();
    playTheFirstGameAndLeave(0);
    press("btn_back");
    waitFor<WaitingRoomScene>();

    decodes().watchThisThread();
    leaving->setLeftTime(0.1f);
    ASSERT_TRUE(player.waitUntil([&] { return !leaving; }, 5));
    // Its rig is read afresh, and draws with the picture that the room had back with the rest.
    EXPECT_EQ(waitUntilSeated(0).getModelIndex(), 5);
    EXPECT_THAT(decodes().take(), testing::IsEmpty());
}

TEST_F(Decoding, ATreatmentSetsItsFireworksAsideUnderTheChooserAndHasThemBackForItsEnd) {
    start({.screen = "level1"});
    waitFor<CustomLevelLayer>();
    player.wait(4);
    const RefPtr<Texture> fireworks = textures().find("Levels/fireworks_1.png");
    require(fireworks && !fireworks->isSetAside(), "the treatment has no fireworks ready");

    press("coin_add");
    waitFor<MiniGamesScene>();
    player.wait(1);
    EXPECT_TRUE(fireworks->isSetAside()) << "GL kept them under the chooser";
    playTheFirstGameAndLeave(1);
    player.wait(1);
    EXPECT_TRUE(fireworks->isSetAside()) << "restored with the rest under the chooser";
    press("btn_back");
    waitFor<CustomLevelLayer>();

    // A second visit, and back while nothing is decoded: back waits for none of them.
    press("coin_add");
    waitFor<MiniGamesScene>();
    player.wait(1);
    ASSERT_TRUE(fireworks->isSetAside());
    loader().setHeld(true);
    press("btn_back");
    for (int shown = 0; shown < 5; ++shown) player.step(Engine::Rasterise::Yes);
    EXPECT_EQ(findFirst<MiniGamesScene>(), nullptr) << "back waited for the fireworks";
    EXPECT_NE(findFirst<CustomLevelLayer>(), nullptr);
    EXPECT_TRUE(fireworks->isSetAside());
    loader().setHeld(false);
    loader().waitForWork();
    player.step();
    EXPECT_FALSE(fireworks->isSetAside()) << "not restored after back";

    // The end then draws them on what is there, with nothing more delivered.
    ASSERT_TRUE(Dentist(player).treatPatient());
    decodes().watchThisThread();
    loader().setHeld(true);
    ASSERT_TRUE(pressDoneForTheFireworks());
    for (int shown = 0; shown < 5; ++shown) player.step(Engine::Rasterise::Yes);
    const auto* bursts = findFirst<namespaceBQ::BQFireworks>();
    ASSERT_FALSE(bursts->getChildren().empty());
    for (const Node* burst : bursts->getChildren()) {
        const Texture* picture = static_cast<const Sprite*>(burst)->getTexture();
        EXPECT_TRUE(picture && !picture->isSetAside());
    }
    loader().setHeld(false);
    EXPECT_THAT(decodes().take(), testing::IsEmpty()) << "decoded as the end was shown";
}

}  // namespace
