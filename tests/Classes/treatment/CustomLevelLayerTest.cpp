/*
 * Plays levels through a simulated dentist and checks what they share: the level index, arrows
 * around a tool's regions, gradual fading, the questions behind the buttons, events on leaving and
 * returning, and the list of tools. A test enters a level first, since the lookups of tools, bones
 * and nodes work on what is on stage. Many waits are chosen to fall just before or after a change.
 */
#include "Classes/app/Progress.h"
#include "Classes/levels/Level1.h"
#include "Classes/levels/Level4.h"
#include "Classes/libs/kfr_extends/BQPopups.h"
#include "Classes/treatment/AchievementLayer.h"
#include "engine/assets/FrameCache.h"
#include "engine/core/Text.h"
#include "engine/ui/ImageView.h"
#include "tests/support/TreatmentTest.h"

using namespace vx;

namespace {

using LevelBase = TreatmentTest;

TEST_F(LevelBase, KeepsTheLevelIndexWithinTheTable) {
    enter(2);
    // An index below the table becomes 0 and one above it becomes the last, 3. The model index is
    // kept as given.
    EXPECT_NE(dynamic_cast<Level1*>(CustomLevelLayer::getLevelLayer(-1, 3)), nullptr);
    EXPECT_EQ(CustomLevelLayer::getCurrentLevelIndex(), 0);
    EXPECT_NE(dynamic_cast<Level4*>(CustomLevelLayer::getLevelLayer(7, 5)), nullptr);
    EXPECT_EQ(CustomLevelLayer::getCurrentLevelIndex(), 3);
    EXPECT_EQ(CustomLevelLayer::getCurrentModelIndex(), 5);

    // Both were dropped while loading, and took nothing from the level on stage.
    player.wait(0.5);
    use("scraper");
    EXPECT_EQ(tool("scraper").getCompletedCount(), 1);
}

TEST_F(LevelBase, AToolInHandHasAnArrowOutsideEachOfItsRegions) {
    enter(2);
    ASSERT_TRUE(dentist.pickUp("hhandpiece"));
    const auto arrows = [] {
        std::vector<Sprite*> found = findAll<Sprite>();
        // Keeps only sprites showing the arrow picture. The search runs anew at each call, so no
        // pointer is kept across the release of the tool.
        std::erase_if(found, [](Sprite* s) { return s->getFrame() != frames().get("arrow.png"); });
        return found;
    };
    ASSERT_EQ(arrows().size(), 5);
    for (const Sprite* arrow : arrows()) {
        // An arrow carries the name of the bone it points at, which leads back to its region.
        const Rect region = tool("hhandpiece").getBoneRect(arrow->getName());
        // A region that starts in the left half of the 640 wide screen has its arrow on its left,
        // unflipped; the others have it mirrored on the other side.
        const bool onTheLeft = region.minX() < 320;
        EXPECT_EQ(arrow->isFlippedX(), !onTheLeft);
        EXPECT_EQ(arrow->getWorldBox().midX() < region.minX(), onTheLeft);
        EXPECT_FLOAT_EQ(arrow->getPosition().y, region.midY());
    }
    EXPECT_EQ(bone("tool_tip").getDisplayIndex(), 2);
    EXPECT_EQ(bone("done_label").getDisplayIndex(), 0);
    player.up();
    EXPECT_THAT(arrows(), testing::IsEmpty());
}

TEST_F(LevelBase, SteppersStopAtTheirTargetAndCallBackOnce) {
    enter(1);
    int calls = 0;
    level().fadeBoneTo(&bone("stain_1"), 100, 10, [&] { ++calls; });
    // At one step of 10 each tenth of a second, 15 steps have passed: 255 - 150 = 105. The next
    // would reach 95 but stops at 100, and only then comes the call.
    player.wait(1.55);
    EXPECT_EQ(opacityOf("stain_1"), 105);
    EXPECT_EQ(calls, 0);
    player.wait(1);
    EXPECT_EQ(opacityOf("stain_1"), 100);
    EXPECT_EQ(calls, 1);

    // Goes from 100 to 200 and then to 250 rather than 300.
    level().showBoneTo(&bone("stain_1"), 250, 100, [&] { ++calls; });
    player.wait(1);
    EXPECT_EQ(opacityOf("stain_1"), 250);
    EXPECT_EQ(calls, 2);
    // These two make a single step and return the new opacity: 250 + 20 is capped at 255, and 255
    // - 2.5 is cut to 252. Without a bone the answer is -1.
    EXPECT_EQ(level().showBone(&bone("stain_1"), 20), 255);
    EXPECT_EQ(level().fadeBone(&bone("stain_1"), 2.5f), 252);
    EXPECT_EQ(level().fadeBone(nullptr, 1), -1);
}

TEST_F(LevelBase, AnsweringNoOrPressingTheBackKeyChangesNothing) {
    enter(1);
    for (const auto& [button, question] :
         {std::pair{"btn_map", "return to the map?"}, {"btn_skip", "skip current level?"}}) {
        press(button);
        EXPECT_THAT(textOf("text"), testing::HasSubstr(question));
        // While the question is open the tools are out of reach; once it is answered with no, the
        // popup must be gone.
        EXPECT_FALSE(dentist.pickUp("scraper"));
        press("btn_no");
        EXPECT_EQ(findFirst<namespaceBQ::BQPopups>(), nullptr);
    }
    player.pressBack();
    player.wait(3);
    // Shows that the level still plays after both refusals and the back key.
    use("scraper");
    EXPECT_EQ(eventsSent("exit") + eventsSent("skip"), 0);
}

TEST_F(LevelBase, ReportsTheBackgroundAsAnExitAndTheForegroundAsAnEntry) {
    enter(2);
    // Emptied after entering, so that the lines found below can only come from the two switches.
    log.clear();
    player.goToBackground();
    EXPECT_TRUE(log.has("dentaldecay action: exit"));
    player.returnToForeground();
    EXPECT_TRUE(log.has("dentaldecay action: entry"));
}

using ToolList = TreatmentTest;

TEST_F(ToolList, ShowsTheCountedToolsMarksThoseThatAreDoneAndClosesOnceItHasLanded) {
    enter(3);
    // The scraper needs two uses here before it counts as done.
    use("scraper");
    use("scraper");
    press("icon_achievement");
    player.wait(1.7);
    // This press comes before the list has landed and must be ignored, which is why the list is
    // still there 0.4 seconds later. The same press further down closes it.
    press("btn_close");
    player.wait(0.4);
    ASSERT_NE(findFirst<AchievementLayer>(), nullptr);

    EXPECT_EQ(dynamic_cast<ImageView&>(node("tool_4")).getFrame(),
              frames().get("level3_1/tools_4.png"));
    // The level has four counted tools, so the fifth place stays hidden.
    EXPECT_EQ(findVisible("tool_5"), nullptr);
    // Marks follow the tool's place and not the number done: the scraper is second, so only slot 2
    // has one.
    for (int slot = 1; slot <= 6; ++slot)
        EXPECT_EQ(findVisible("icon_done_" + std::to_string(slot)) != nullptr, slot == 2) << slot;
    press("btn_close");
    EXPECT_EQ(findFirst<AchievementLayer>(), nullptr);
}

TEST_F(ToolList, SharesItsRowOutAmongTheToolsOfTheLevel) {
    enter(3);  // four counted tools
    use("scraper");
    use("scraper");
    press("icon_achievement");
    player.wait(2.2);

    // World boxes are used throughout, so that slots, tools and marks under different parents can
    // be compared.
    const Rect board = node("slot_1").getParent()->getWorldBox();
    std::vector<Rect> slots;
    for (int slot = 1; slot <= 4; ++slot)
        slots.push_back(node(format("slot_%d", slot)).getWorldBox());
    // The first gap is the measure for the others. It must be positive, or equally overlapping
    // slots would pass.
    const float gap = slots[1].minX() - slots[0].maxX();
    EXPECT_GT(gap, 0);
    for (size_t slot = 1; slot < slots.size(); ++slot) {
        EXPECT_NEAR(slots[slot].size.width, slots[0].size.width, 0.01) << slot;
        EXPECT_NEAR(slots[slot].minX() - slots[slot - 1].maxX(), gap, 0.01) << slot;
    }
    // No room is left over for the two slots that are not in use.
    EXPECT_NEAR(slots[0].minX() - board.minX(), board.maxX() - slots[3].maxX(), 0.5);
    for (int slot = 1; slot <= 4; ++slot) {
        // Slot names count from 1 and the vector from 0.
        const float middle = slots[static_cast<size_t>(slot - 1)].midX();
        EXPECT_NEAR(node(format("tool_%d", slot)).getWorldBox().midX(), middle, 0.01) << slot;
    }
    // Only the scraper is done.
    EXPECT_NEAR(node("icon_done_2").getWorldBox().midX(), slots[1].midX(), 0.01);
}

}  // namespace
