/*
 * Opens the reward popup over a level with known rewards and follows the coins from the count on
 * display to the player's balance. The rewards are written into the static level table before the
 * popup is created, and they are paid when the popup is confirmed, not while it counts. One test
 * also plays a waiting-room patient to the end of a first tool to earn a tip.
 */
#include <climits>

#include "Classes/app/Progress.h"
#include "Classes/app/Screens.h"
#include "Classes/clinic/Person.h"
#include "Classes/treatment/FinishLayer.h"
#include "tests/support/TreatmentTest.h"

using namespace vx;

namespace {

class RewardPopup : public TreatmentTest {
protected:
    /// Teeth cleaning with only its second tool, the scraper, done.
    void scrapeTeeth() {
        // The scraper cleans one piece per use and needs three to be done.
        enter(1);
        for (int piece = 0; piece < 3; ++piece) use("scraper");
    }

    // Replaces the rewards of the first scene in a table shared by all levels. The returned
    // reference keeps the popup alive for the caller even after the level lets go of it.
    RefPtr<FinishLayer> openWith(std::vector<std::string> rewards) {
        CustomLevelLayer::LEVEL_INFO[CustomLevelLayer::getSceneKey(0)] = std::move(rewards);
        FinishLayer* popup = FinishLayer::create(&level());
        require(popup, "the popup did not open");
        level().addChild(popup, POPUP_Z, CustomLevelLayer::POPUP_TAG);
        return popup;
    }

    // Needs an open popup, as a missing bar is not checked for.
    static float barPercent() { return findFirst<LoadingBar>()->getPercent(); }
};

TEST_F(RewardPopup, MarksSlotsByCountAndPaysTheirCoins) {
    scrapeTeeth();
    EXPECT_EQ(CustomLevelLayer::getCoinOfToolNum(0, 4), "10");
    // The level has five tools, so the sixth reward is ignored and the total is 20 + 5 + 10 + 10 +
    // 5 = 50. One tool done earns the first reward, 20, although the scraper is the second tool.
    openWith({"20", "5", "10", "10", "5", "99"});
    player.wait(1.2);
    // Too early: the count has not begun, so the press neither closes the popup nor pays.
    press("btn_ok");
    EXPECT_EQ(textOf("number"), "0/50");

    player.wait(1);
    EXPECT_EQ(textOf("number"), "20/50");
    EXPECT_FLOAT_EQ(barPercent(), 40);
    EXPECT_EQ(textOf("text_rewards_2"), "5");
    EXPECT_NE(findVisible("icon_done_1"), nullptr);
    EXPECT_EQ(findVisible("icon_done_2"), nullptr);
    EXPECT_EQ(findVisible("rewards_6"), nullptr);
    EXPECT_EQ(Progress::getCoins(), 0);

    press("btn_ok");
    EXPECT_EQ(textOf("text_coin"), "20");
    EXPECT_EQ(findFirst<FinishLayer>(), nullptr);
    waitFor<WaitingRoomScene>();
}

TEST_F(RewardPopup, MissingRewardsCountAsNothingAndClosingPaysNothing) {
    scrapeTeeth();
    EXPECT_EQ(CustomLevelLayer::getCoinOfToolNum(5, 0), "0");
    openWith({});
    player.wait(3);
    EXPECT_EQ(textOf("number"), "0/0");
    // With a total of 0 the bar must show 0 and not the result of a division by zero.
    EXPECT_EQ(barPercent(), 0);
    press("btn_close");
    use("pump");
}

TEST_F(RewardPopup, TheBalanceStopsAtTheLargestInt) {
    scrapeTeeth();
    Progress::addCoins(60);
    // The two rewards overflow an int when summed for the total, and so does the one earned when
    // added to the 60 coins already there.
    openWith({"2147483647", "2147483647"});
    player.wait(3);
    press("btn_ok");
    EXPECT_EQ(Progress::getCoins(), INT_MAX);
}

TEST_F(RewardPopup, APatientWhoDidNotWaitTipsATenthOfWhatWasEarned) {
    start({.screen = "waiting-room"});
    waitFor<WaitingRoomScene>();
    ASSERT_TRUE(player.waitUntil([this] {
        if (const Person* patient = findFirst<Person>())
            player.tap(patient->getWorldPosition() - Vec2{0, 60});
        return WaitingRoomScene::getCurrentTip() > 0;
    }));
    waitFor<PatientLevel>();
    while (level().getDoneToolCount() == 0 && now() < 120) dentist.takeNextStep();
    // Taken after the treatment, so that the checks below see only the reward and the tip.
    const int before = Progress::getCoins();

    const RefPtr<FinishLayer> popup = openWith({"125"});
    player.wait(3);
    popup->showTip();
    player.wait(2);
    EXPECT_EQ(timesHeard("Sounds/Public/complete.mp3"), 2);
    popup->saveAndSkip();
    // A tap away from the button must not collect the tip; only the 125 have been paid by now.
    player.tap({20, 20});
    EXPECT_EQ(Progress::getCoins(), before + 125);
    player.tap(bone("btn_get").getDisplayNode()->getWorldBox().center());
    // A tenth of 125 is 12.5, which is cut to 12.
    EXPECT_EQ(Progress::getCoins(), before + 125 + 12);
    EXPECT_EQ(findVisible("btn_get"), nullptr);
    waitFor<WaitingRoomScene>();
}

}  // namespace
