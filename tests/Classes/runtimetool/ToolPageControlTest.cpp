/*
 * Builds trays of tools from small tables and drives them with a simulated finger, checking how
 * cells are read, how pages are laid out and when a drag turns the page instead of moving a tool.
 * A tray has to be made before the helpers look at it, since they go through the shared pointer.
 * Pages are 640 wide, so the x position of the first page tells how far the tray has scrolled.
 * What reaches a tool is read from the level's notes, which each reading empties.
 */
#include "tests/Classes/runtimetool/ToolTest.h"

using namespace vx;
using testing::IsEmpty;

class Tray : public ToolTest {
protected:
    static constexpr Vec2 EMPTY_SPOT{400, 100};

    void makeTwoPages() {
        // The first row keeps the plain tool's page 1 and the second asks for page 2, so each page
        // holds one tool.
        tray = makeTray({{}, {{"page", "2"}}});
        player.step();
    }

    // At rest this is 0 on the first page and -640 on the second; in between it follows the finger
    // or the scroll.
    float firstPageX() const { return tray->getPages()[0]->getPosition().x; }

    // Swipes sideways where no tool lies, waits for the pages to settle, and checks that they rest
    // exactly on the page reported. Index 1, for instance, must leave the first page at -640.
    int pageAfterSwipe(float dx) {
        player.swipe(EMPTY_SPOT, EMPTY_SPOT + Vec2{dx, 0}, 1);
        player.wait(1);
        EXPECT_NEAR(firstPageX(), -640 * tray->getCurPageIndex(), 0.01);
        return tray->getCurPageIndex();
    }

    ToolPageControl* tray = nullptr;
};

TEST_F(Tray, ReadsItsCells) {
    // The second row has no resting picture, so it is logged and dropped, and the third row
    // becomes tool 1. Only "false" clears the tool flag ("no" leaves it set), "3 drops" reads as
    // 3, and a malformed point such as "{1,x}", "1,1" or "{1,2,3}" becomes zero.
    tray = makeTray({{{"toolName", "pump"},
                      {"isTool", "no"},
                      {"boneName", "saliva"},
                      {"boneCount", "3 drops"},
                      {"anchorPoint", "{ 0.25, -1.5 }"},
                      {"responsePoint", "{1,x}"}},
                     {{"defaultImg", ""}},
                     {{"isTool", "false"}, {"anchorPoint", "1,1"}, {"dragPoint", "{1,2,3}"}}});
    ASSERT_EQ(tray->getTools().size(), 2u);
    EXPECT_TRUE(log.has("normal image shold not be nullptr!"));

    const BQTool* pump = toolOf(tray, 0);
    EXPECT_EQ(pump->getName(), "pump");
    EXPECT_TRUE(pump->getIsTool());
    EXPECT_EQ(pump->getBoneName(), "saliva");
    EXPECT_EQ(pump->getLogicData()->boneCount, 3);
    EXPECT_EQ(pump->getAnchor(), (Vec2{0.25f, -1.5f}));
    EXPECT_EQ(pump->getResponsePoint(), Vec2{});

    const BQTool* other = toolOf(tray, 1);
    EXPECT_FALSE(other->getIsTool());
    EXPECT_EQ(other->getAnchor(), Vec2{});
    EXPECT_EQ(other->getUseSprite()->getAnchor(), Vec2{});
}

TEST_F(Tray, AnAbsurdBoneCountBindsTheBonesThatAreThere) {
    BQTool* tool = makeTool({{"boneName", "tooth"}, {"boneCount", "2147483647"}});
    // This has to stop the test before binding, whose work grows with the count. The mouth has
    // only "tooth_1" and "tooth_2" under that name, hence two rectangles.
    ASSERT_LT(tool->getLogicData()->boneCount, 10000) << "binding would take hours";
    tool->bindArmature(addMouth());
    EXPECT_EQ(tool->getRects().size(), 2u);
}

TEST_F(Tray, WithoutRowsOrFileItIsEmpty) {
    EXPECT_EQ(makeTray({})->getPageCount(), 0);
    EXPECT_THAT(ToolPageControl::create("absent.csv", 200, {}, 0)->getTools(), IsEmpty());
    // A swipe over trays that have no pages must also be harmless.
    player.swipe(EMPTY_SPOT, FIRST);
}

TEST_F(Tray, LaysOutPagesAndKeepsOnlyThePagesLastOffset) {
    // Page 0 counts as the first page and page 3 becomes the second, as no empty page is kept
    // between them. On the first page {-3,4} replaces {5,7} and shifts only its own tool; on the
    // second, {1,2} puts the tool at 640 + 1.
    tray = makeTray({{{"offset", "{5,7}"}},
                     {{"page", "3"}, {"offset", "{1,2}"}},
                     {{"page", "0"}, {"offset", "{-3,4}"}}});
    player.step();
    EXPECT_EQ(tray->getPageCount(), 2);
    EXPECT_TRUE(isNear(tray->getTool(1, 1)->getWorldPosition(), FIRST));
    EXPECT_TRUE(isNear(tray->getTool(1, 2)->getWorldPosition(), SECOND + Vec2{-3, 4}));
    EXPECT_TRUE(isNear(tray->getTool(2, 1)->getWorldPosition(), FIRST + Vec2{641, 2}));
    EXPECT_EQ(tray->getTool(2, 2), nullptr);
    EXPECT_EQ(tray->getTool(0, 1), nullptr);
}

TEST_F(Tray, TheMoveThatCrossesTheThresholdChoosesBetweenToolAndPages) {
    const struct {
        Vec2 move;
        bool paging, held, dragsTool;
    } cases[] = {
        {{20, 10}, true, false, false}, {{-15, 15}, true, false, false},
        {{10, 20}, true, false, true},  {{20, 0}, false, false, true},
        {{20, 0}, true, true, true},
    };
    makeTwoPages();
    for (const auto& [move, paging, held, dragsTool] : cases) {
        SCOPED_TRACE(testing::Message() << move << " paging " << paging << " held " << held);
        tray->setDragEnable(paging);
        player.down(FIRST);
        if (held) player.wait(0.4);
        player.move(FIRST + move);
        // The pages move by these 30 only, because the move that makes the choice does not shift
        // them itself. 30 is also too little to turn the page, so each case starts again from the
        // first one.
        player.move(FIRST + move + Vec2{30, 0});
        EXPECT_NEAR(firstPageX(), dragsTool ? 0 : 30, 0.01);
        player.up();
        player.wait(1);
        EXPECT_EQ(level->take(), (dragsTool ? Texts{"down", "move", "up"} : Texts{}));
        EXPECT_TRUE(isAtRest(toolOf(tray, 0)));
    }
}

TEST_F(Tray, ATenthOfItsWidthTurnsThePage) {
    makeTwoPages();
    // A tenth of 640 is 64, so 63 springs back and 65 turns. Pulling right on the first page or
    // left on the last leads nowhere, however far.
    EXPECT_EQ(pageAfterSwipe(100), 0);
    EXPECT_EQ(pageAfterSwipe(-63), 0);
    EXPECT_EQ(pageAfterSwipe(-65), 1);
    EXPECT_EQ(pageAfterSwipe(-100), 1);
    EXPECT_EQ(pageAfterSwipe(63), 1);
    EXPECT_EQ(pageAfterSwipe(65), 0);
    tray->setDragEnable(false);
    EXPECT_EQ(pageAfterSwipe(-200), 0);
}

TEST_F(Tray, PagesStopHalfAWidthPastEitherEnd) {
    makeTwoPages();
    player.down(EMPTY_SPOT);
    player.slide({2000, 100});
    // Half of 640 is 320, and at the far end the limit is -640 - 320 = -960.
    EXPECT_NEAR(firstPageX(), 320, 0.01);
    player.slide({-2000, 100});
    EXPECT_NEAR(firstPageX(), -960, 0.01);
}

TEST_F(Tray, LiftingTheFingerCallsPagingOff) {
    makeTwoPages();
    player.down(FIRST);
    player.move(FIRST + Vec2{-20, 0});
    // The first move of -20 chose paging, so the pages follow by the remaining -80. Holding still
    // for half a second does not hand the drag to the tool.
    player.move(FIRST + Vec2{-100, 29});
    player.wait(0.5);
    EXPECT_NEAR(firstPageX(), -80, 0.01);
    // At 30 upwards paging is given up. The further 200 to the left no longer count, and the page
    // slides back although the finger went well past 64.
    player.move(FIRST + Vec2{-100, 30});
    player.move(FIRST + Vec2{-300, 30});
    player.up();
    player.wait(0.25);
    EXPECT_NEAR(firstPageX(), 0, 0.01);
}

TEST_F(Tray, WhileItScrollsOnlyTheManagerTakesTouches) {
    makeTwoPages();
    std::vector<int> turnedTo;
    tray->onPageTurn = [&](int page) { turnedTo.push_back(page); };
    tray->scrollToPage(2, true);
    // Refused because the first scroll is still running: the pages go on towards -640, and only
    // page 2 is reported. Pages count from 1 here, but from 0 in getCurPageIndex.
    tray->scrollToPage(1, true);
    player.wait(0.1);
    EXPECT_NEAR(firstPageX(), -320, 0.01);
    player.wait(0.3);
    EXPECT_EQ(turnedTo, std::vector{2});

    // The turn has been reported, yet the tray still ignores touches. This sideways pull would
    // otherwise turn the page, but it moves the tool instead, and the next swipe is lost as well.
    player.swipe(FIRST, FIRST + Vec2{200, 0}, 2);
    EXPECT_EQ(level->take(), (Texts{"down", "move", "up"}));
    EXPECT_EQ(pageAfterSwipe(200), 1);
    EXPECT_EQ(pageAfterSwipe(200), 0);
}

TEST_F(Tray, DotsAreCentredAndMarkTheCurrentPage) {
    writePicture("dot.png", 10, 12, WHITE);
    makeTwoPages();
    tray->setIndicate("absent.png", "dot.png");
    EXPECT_TRUE(log.has("not found img:absent.png"));
    EXPECT_THAT(childrenOf<Sprite>(tray), IsEmpty());

    tray->setIndicate("dot.png", "dot.png");
    // Brings a third page, for which a dot must be added after the dots were set up.
    tray->addTool(Tool::create("rest", "", ""));
    player.step();
    pageAfterSwipe(-100);
    const auto dots = childrenOf<Sprite>(tray);
    ASSERT_EQ(dots.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Three dots 30 apart around the middle, 320, stand at 290, 320 and 350. Their height of
        // 12 puts the centres at 6.
        EXPECT_TRUE(isNear(dots[i]->getPosition(), {290.0f + 30 * i, 6}));
        EXPECT_EQ(dots[i]->getChildByTag(1001)->isVisible(), i == 1);
    }
}
