/*
 * Plays the treatment levels tool by tool and checks which tools open up when, what their use does
 * to the patient's bones, and when a tool counts as done. Many effects come some time after the
 * touch, so tests look just before and just after the expected moment and compare opacity, display
 * index and counts. Later tests check that sounds stop with the work and that pictures are decoded
 * before they are needed.
 */
#include "Classes/levels/Level3_2.h"
#include "Classes/libs/kfr_extends/BQFireworks.h"
#include "Classes/libs/runtimetool/tool_core/ToolManager.h"
#include "engine/assets/DecodeLog.h"
#include "engine/assets/FrameCache.h"
#include "engine/core/Text.h"
#include "engine/ui/ImageView.h"
#include "tests/support/TreatmentTest.h"

using namespace vx;

namespace {

using TeethCleaning = TreatmentTest;

TEST_F(TeethCleaning, TheFirstRinseAsksForAFlavourThatThenStays) {
    enter(1);
    use("alcohol", "germs_1");
    // Longer than the 1.35 seconds within which a rinse ends once a flavour is picked, so germs
    // still at 255 show that it is waiting for the choice.
    player.wait(2);
    EXPECT_EQ(opacityOf("germs_1"), 255);
    EXPECT_FALSE(tool("brush").isEnabled());

    pick(10);
    EXPECT_TRUE(tool("brush").isEnabled());
    EXPECT_EQ(tool("alcohol").getDefaultSprite()->getFrame(), frames().get("alcohol_U_10.png"));
    player.wait(1.2);
    EXPECT_FALSE(tool("alcohol").isVisible());
    player.wait(0.15);
    EXPECT_TRUE(tool("alcohol").isVisible());
    EXPECT_EQ(opacityOf("germs_1"), 0);

    use("alcohol", "germs_2");
    EXPECT_FALSE(Dentist::isChooserOpen());
    player.wait(1.4);
    EXPECT_TRUE(level().isToolDone(0));
    EXPECT_EQ(timesHeard("Sounds/Level1/place.mp3"), 2);
}

TEST_F(TeethCleaning, ATapNearTheEdgeOfAFlavoursPlacePicksIt) {
    constexpr float INSET = 6;
    enter(1);
    use("alcohol", "germs_1");
    ASSERT_TRUE(player.waitUntil(Dentist::isChooserOpen));
    const Vec2 middle = findVisible("items_2")->getWorldBox().center();
    const std::vector<ImageView*> pictures = findAll<ImageView>();
    const auto tile = std::ranges::find_if(pictures, [&](const ImageView* picture) {
        return picture->getFrame() == frames().get("studio_ui/level/item_tile.png") &&
               picture->getWorldBox().contains(middle);
    });
    ASSERT_NE(tile, pictures.end());

    const Rect place = (*tile)->getWorldBox();
    // A place from x 100 to 200 and y 50 to 150 is tapped at (194, 56). The point has to lie
    // beside the bottle's picture, or the tap would only prove that the bottle itself can be hit.
    const Vec2 corner{place.maxX() - INSET, place.minY() + INSET};
    ASSERT_GT(corner.x - middle.x, frames().get("alcohol_U_2.png")->getSize().width / 2)
        << "the corner lies beside the bottle";
    player.tap(corner);
    EXPECT_FALSE(Dentist::isChooserOpen());
    EXPECT_EQ(tool("alcohol").getDefaultSprite()->getFrame(), frames().get("alcohol_U_2.png"));
}

TEST_F(TeethCleaning, OneDragScrapesAllTheTartarAndLeavesNothingBehind) {
    enter(1);
    ASSERT_TRUE(dentist.pickUp("scraper"));
    // Goes over a copy, so that scraping can change the tool's own places while the loop runs. The
    // finger is not lifted in between, so the scraper must still be in hand at each turn.
    for (const auto& [name, rect] : RectMap(tool("scraper").getRects())) {
        EXPECT_EQ(ToolManager::getInstance()->getCurrentTool(), &tool("scraper"));
        const auto* tartar = static_cast<Sprite*>(bone(name).getDisplayNode());
        dentist.moveTipTo(rect.center());
        EXPECT_EQ(opacityOf(name), 0);

        const std::vector<Sprite*> sprites = findAll<Sprite>();
        const auto falling = std::find_if(sprites.rbegin(), sprites.rend(), [&](Sprite* sprite) {
            return sprite != tartar && sprite->getFrame() == tartar->getFrame();
        });
        ASSERT_NE(falling, sprites.rend());
        // A weak pointer does not keep the piece alive, so null after 0.8 seconds proves that it
        // was destroyed.
        const WeakPtr<Sprite> piece = *falling;
        player.wait(0.8);
        EXPECT_EQ(piece.get(), nullptr);
    }
    EXPECT_EQ(ToolManager::getInstance()->getCurrentTool(), nullptr);
    EXPECT_TRUE(level().isToolDone(1));
}

TEST_F(TeethCleaning, BrushingTakes85MovesOverAnyNumberOfVisits) {
    enter(1);
    const Vec2 plaque = tool("brush").getBoneRect("plaque_1").center();
    for (const int moves : {40, 44}) {
        ASSERT_TRUE(dentist.pickUp("brush"));
        // This rub and the move onto the plaque must not count. The 40 and 44 do: 84 moves at 3
        // each take 252 from 255, which leaves the opacity of 3 checked below and one move to go.
        dentist.rub(1);
        dentist.moveTipTo(plaque);
        dentist.rub(moves);
        player.up();
    }
    EXPECT_EQ(opacityOf("plaque_1"), 3);
    EXPECT_EQ(tool("brush").getCompletedCount(), 0);
    const int scrubs = timesHeard("Sounds/Public/scrubber.mp3");
    player.wait(3);
    EXPECT_EQ(timesHeard("Sounds/Public/scrubber.mp3"), scrubs);

    use("brush", "plaque_1");
    EXPECT_EQ(tool("brush").getCompletedCount(), 1);
}

using DecayRepair = TreatmentTest;

TEST_F(DecayRepair, FillingNeedsADrilledCavity) {
    constexpr const char* TRY_ANOTHER = "Sounds/Voice/tryanothertool.mp3";
    enter(2);
    ASSERT_TRUE(dentist.pickUp("composite"));
    // The composite has no place of its own until the cavity is drilled, so the position comes
    // from the drill.
    dentist.moveTipTo(tool("hhandpiece").getBoneRect("cavity_3").center());
    player.up();
    EXPECT_EQ(timesHeard(TRY_ANOTHER), 1);
    EXPECT_EQ(tool("composite").getCompletedCount(), 0);

    use("hhandpiece", "cavity_3");
    // The drilling ends between 2.5 and 2.65 seconds after the use; only then does the composite
    // get a place to fill.
    player.wait(2.5);
    EXPECT_EQ(tool("composite").getBoneRectCount(), 0);
    player.wait(0.15);
    EXPECT_EQ(bone("cavity_3").getDisplayIndex(), 1);
    EXPECT_EQ(tool("composite").getBoneRectCount(), 1);

    use("composite", "cavity_3");
    EXPECT_EQ(opacityOf("cavity_3"), 0);
    EXPECT_EQ(opacityOf("gaoyao_3"), 255);
    EXPECT_EQ(opacityOf("gaoyao_2"), 0);
    EXPECT_EQ(timesHeard(TRY_ANOTHER), 1);
}

class MolarSurgery : public TreatmentTest {
protected:
    static int view() { return bone("magnifier_view").getDisplayIndex(); }
};

TEST_F(MolarSurgery, TheCutAddsUpRightwardDragsUntilTheyPass210) {
    enter(3);
    use("magnifier");
    use("knife");
    const auto drag = [this](Vec2 way) {
        const Vec2 middle = node(Level3_2::CUTTING_KNIFE).getWorldBox().center();
        // Rounded so that the drags keep whole lengths and their sum can stop at exactly 210. The
        // knife is looked up again for each drag.
        const Vec2 grip{std::round(middle.x), std::round(middle.y)};
        player.swipe(grip, grip + way, 1);
    };
    // Leftward and vertical movement add nothing: 0 + 0 + 100 + 110 makes 210, which is not yet
    // enough. The drag of 1 below makes 211 and completes the cut.
    for (const Vec2 way : {Vec2{-80, 0}, {0, 90}, {100, 50}, {110, 0}}) drag(way);
    EXPECT_EQ(view(), 0);
    drag({1, 0});
    EXPECT_EQ(view(), 1);
    EXPECT_EQ(findVisible(Level3_2::CUTTING_KNIFE), nullptr);
}

TEST_F(MolarSurgery, TheSecondStageTellsItsStoryAndHandsTheToolsBack) {
    enter(3);
    use("magnifier");
    const WeakPtr<Level3_2> secondStage = findFirst<Level3_2>();
    EXPECT_EQ(Dentist::findTool("scraper"), nullptr);
    use("knife");
    ASSERT_TRUE(dentist.cut());
    // The cut has brought the view to 1. Each of the seven uses leaves it unchanged at first and
    // moves it on by one within 2.7 seconds, so the loop ends at 8.
    int shown = 1;
    for (const char* step : {"separator", "slicer1", "jaw1", "jaw2", "jaw2", "slicer2", "needle"}) {
        use(step);
        EXPECT_EQ(view(), shown) << step;
        player.wait(2.7);
        EXPECT_EQ(view(), ++shown) << step;
    }
    // With the one in the loop this makes three uses of the needle, matched by its display index
    // of 3. The stage itself goes a little later, within 1.9 seconds of the last use.
    use("needle");
    use("needle");
    player.wait(1.6);
    EXPECT_EQ(bone("needle").getDisplayIndex(), 3);
    EXPECT_FALSE(tool("needle").isEnabled());
    EXPECT_EQ(findVisible("btn_done"), nullptr);

    player.wait(0.3);
    EXPECT_EQ(secondStage.get(), nullptr);
    EXPECT_TRUE(level().isToolDone(2));
    use("scraper");
    EXPECT_EQ(tool("scraper").getCompletedCount(), 1);
}

TEST_F(MolarSurgery, APumpThatFinishesUnderTheMagnifierLeavesTheKnifeInHand) {
    enter(3);
    use("pump");
    use("pump");
    use("magnifier");
    // The pump is still at work here, so it finishes with the knife already held, and that must
    // not take the knife away.
    ASSERT_TRUE(dentist.pickUp("knife"));
    EXPECT_FALSE(level().isToolDone(3));
    player.wait(3);
    EXPECT_TRUE(level().isToolDone(3));
    EXPECT_EQ(ToolManager::getInstance()->getCurrentTool(), &tool("knife"));
}

class Decoration : public TreatmentTest {
protected:
    static constexpr const char* HUM = "Sounds/Public/salivapump.mp3";

    void SetUp() override { enter(4); }

    /// Glues a jewel onto the first tooth that can take one, and returns the tooth's name.
    std::string decorate(int jewel = 1) {
        // Read before gluing, since the glue's places can change with the state of the teeth.
        // Callers add _glue or _deco to the returned name to reach what was put on that tooth.
        const std::string tooth = tool("glue").getRects().begin()->first;
        use("glue", tooth);
        pick(jewel);
        return tooth;
    }
};

TEST_F(Decoration, ABrokenToothIsPulledColouredAndDecorated) {
    const std::string stump = tool("rongeur").getRects().begin()->first;
    // Drops the last underscore and what follows it: a stump called a_b_c belongs to the tooth
    // a_b.
    const std::string tooth = stump.substr(0, stump.rfind('_'));
    const auto* patient = dynamic_cast<Armature*>(bone(tooth).getParent());
    EXPECT_FALSE(tool("dentalforcep").getRects().contains(tooth));
    use("rongeur", stump);
    EXPECT_EQ(patient->getMovement(), "pain");
    player.wait(2.2);
    EXPECT_EQ(patient->getMovement(), "calm");
    EXPECT_EQ(opacityOf(stump), 0);

    // Pulling the stump is not enough: the glue takes this tooth only after the forceps step has
    // given it a colour.
    EXPECT_FALSE(tool("glue").getRects().contains(tooth));
    use("dentalforcep", tooth);
    EXPECT_EQ(findVisible("items_8"), nullptr);
    pick(7);
    EXPECT_EQ(bone(tooth).getDisplayIndex(), 7);

    use("glue", tooth);
    pick(20);
    EXPECT_EQ(dynamic_cast<Sprite&>(node(tooth + "_deco")).getFrame(),
              frames().get("jewelry20_u.png"));
    use("uvlight", tooth + "_glue");
    EXPECT_EQ(node(tooth + "_glue").getOpacity(), 0);
    EXPECT_EQ(tool("uvlight").getCompletedCount(), 1);
}

TEST_F(Decoration, ScrapingOffWetGlueIsNotDrying) {
    // The argument is worked out first, so the glue is on the tooth before the light is used. Glue
    // scraped off wet takes its place under the light with it and adds nothing to the count of 3.
    for (int dried = 0; dried < 3; ++dried) use("uvlight", decorate() + "_glue");
    for (int scraped = 0; scraped < 2; ++scraped) use("scraper", decorate() + "_deco");
    EXPECT_EQ(tool("uvlight").getCompletedCount(), 3);
    EXPECT_EQ(tool("uvlight").getBoneRectCount(), 0);
    EXPECT_EQ(level().getDoneToolCount(), 1);
    EXPECT_TRUE(dentist.treatPatient());
}

TEST_F(Decoration, AToothThatIsGluedAgainAtOnceGetsAFreshBlob) {
    const std::string tooth = decorate();
    use("uvlight", tooth + "_glue");
    use("scraper", tooth + "_deco");
    // Once scraped, the tooth is again the first that can take a jewel. Drying had faded its glue
    // to 0, so the new blob has to start from 255.
    EXPECT_EQ(decorate(), tooth);
    EXPECT_EQ(node(tooth + "_glue").getOpacity(), 255);
    use("uvlight", tooth + "_glue");
    EXPECT_EQ(tool("uvlight").getCompletedCount(), 2);
}

TEST_F(Decoration, TheLightFallsSilentWhenAnotherToolsFinishSendsItHome) {
    use("rongeur");
    use("rongeur");
    ASSERT_TRUE(dentist.pickUp("uvlight"));
    ASSERT_TRUE(player.waitUntil([] { return level().isToolDone(0); }));
    const int hums = timesHeard(HUM);
    // Without a hum to begin with, the equal counts below would prove nothing.
    EXPECT_GT(hums, 0);
    player.up();
    player.wait(5);
    EXPECT_EQ(timesHeard(HUM), hums);
}

TEST_F(Decoration, TheLightsHumDoesNotFollowThePlayerOutOfTheLevel) {
    ASSERT_TRUE(dentist.pickUp("uvlight"));
    ToolManager::getInstance()->toolExitUse();
    player.up();
    confirm("btn_map");
    waitFor<WaitingRoomScene>();
    const int hums = timesHeard(HUM);
    player.wait(5);
    EXPECT_EQ(timesHeard(HUM), hums);
}

/// What this thread decoded since it began to watch, of the files in that folder.
std::vector<std::string> decodedUnder(const std::string& folder) {
    std::vector<std::string> decoded = decodes().take();
    std::erase_if(decoded, [&](const std::string& file) { return !file.starts_with(folder); });
    return decoded;
}

class ToolParticles : public TreatmentTest, public testing::WithParamInterface<int> {};

TEST_P(ToolParticles, FindTheirPicturesDecodedAheadOfTheTouchesThatStartThem) {
    enter(GetParam());
    // Watching starts after the level is entered, so pictures decoded during loading do not count
    // against it.
    decodes().watchThisThread();
    ASSERT_TRUE(dentist.treatPatient());
    EXPECT_THAT(decodedUnder("Levels/particles/"), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryTreatment, ToolParticles, testing::Range(1, 5));

class TreatmentEnd : public TreatmentTest, public testing::WithParamInterface<int> {};

TEST_P(TreatmentEnd, FindsTheFireworksDecodedAhead) {
    enter(GetParam());
    ASSERT_TRUE(dentist.treatPatient());
    decodes().watchThisThread();
    ASSERT_TRUE(pressDoneForTheFireworks());
    // Fireworks with no children would need no pictures, and the empty list below would then prove
    // nothing.
    EXPECT_FALSE(findFirst<namespaceBQ::BQFireworks>()->getChildren().empty());
    EXPECT_THAT(decodedUnder("Levels/"), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryTreatment, TreatmentEnd, testing::Range(1, 5));

}  // namespace
