/*
 * Plays touches against the tool manager and the tray and checks what the level is told and where
 * the tool ends up. The first group separates taps, holds and drags and covers which tools can be
 * picked. ToolCallbacks lets the level interfere from inside each callback, and ToolHandOver moves
 * tools and the manager between levels or destroys a level during a use. Most checks read
 * level->take(), which hands over the reports since the last call, so the order of the takes is
 * part of each test.
 */
#include "engine/particles/ParticleSystem.h"
#include "tests/Classes/runtimetool/ToolTest.h"

using namespace vx;
using testing::IsEmpty;

using ToolTouch = ToolTest;

// The length of the path decides, not the distance from the start. Going 5 up and 5 back makes 10,
// a tap, although the finger is where it began; 5 up and 5.5 back makes 10.5, a use.
TEST_F(ToolTouch, TenPointsOfPathAreATapAndMoreAreAUse) {
    const BQTool* tool = makeTool();
    const auto wiggle = [&](float back) {
        player.down(FIRST);
        player.move(FIRST + Vec2{0, 5});
        player.move(FIRST + Vec2{0, 5 - back});
        player.up();
    };

    wiggle(5);
    EXPECT_TRUE(tool->getSelectSprite()->isVisible()) << "the click effect";
    player.wait(1);
    EXPECT_THAT(level->take(), IsEmpty());

    wiggle(5.5f);
    player.wait(1);
    EXPECT_EQ(level->take(), (Texts{"down", "up"}));
    EXPECT_TRUE(isAtRest(tool));
}

// The hold takes effect between 0.25 and 0.35 seconds after the press. Moving afterwards must not
// report a second "down". The tool is raised to z 1 at once, before it is known whether the press
// becomes a use.
TEST_F(ToolTouch, AHoldBeginsTheUseOnce) {
    const BQTool* tool = makeTool();
    player.down(FIRST);
    player.wait(0.25);
    EXPECT_THAT(level->take(), IsEmpty());
    EXPECT_EQ(tool->getZOrder(), 1);

    player.wait(0.1);
    EXPECT_EQ(level->take(), Texts{"down"});
    EXPECT_TRUE(tool->getUseSprite()->isVisible());

    player.slide(MOUTH, 2);
    player.up();
    EXPECT_EQ(level->take(), (Texts{"move", "up"}));
}

TEST_F(ToolTouch, ADragKeepsThePictureUnderTheFingerAndReportsTheResponsePoint) {
    const BQTool* tool = makeTool({{"dragPoint", "{0.5,0.2}"}, {"responsePoint", "{1,1}"}});
    // From the drag point to the response point is (0.5, 0.8) of the use picture, which comes to
    // (10, 80).
    const Vec2 toTip{10, 80};
    pickUp();
    player.move(MOUTH);
    player.wait(1);

    EXPECT_EQ(level->take(), (Texts{"down", "move"}));
    EXPECT_TRUE(isNear(level->lastPrevious, FIRST + Vec2{0, 11} + toTip));
    EXPECT_TRUE(isNear(level->lastPoint, MOUTH + toTip));
    EXPECT_TRUE(isNear(tool->getResponsePos(), MOUTH + toTip));

    // Positive angles turn clockwise, so the offset (10, 80) becomes (80, -10).
    tool->getUseSprite()->setRotation(90);
    EXPECT_TRUE(isNear(tool->getResponsePos(), MOUTH + Vec2{80, -10}));
}

TEST_F(ToolTouch, LockedDisabledAndHiddenToolsCannotBePicked) {
    BQTool* tool = makeTool();
    const auto canBePicked = [&] {
        player.down(FIRST);
        // Read while the finger is still down. The wait afterwards brings a picked tool home, so
        // that one attempt does not spoil the next.
        const bool picked = manager->getCurrentTool() == tool;
        player.up();
        player.wait(1);
        return picked;
    };
    pickUp();
    player.up();
    EXPECT_FALSE(canBePicked()) << "on its way home";
    tool->setEnable(false);
    EXPECT_FALSE(canBePicked());
    tool->setEnable(true);
    tool->getParent()->setVisible(false);
    EXPECT_FALSE(canBePicked());
    tool->getParent()->setVisible(true);
    EXPECT_TRUE(canBePicked());
}

// Parts are tried from the lowest z upwards and the first hit wins. An extra at 15 therefore loses
// to the default picture, while one at 5 beats it. An extra added with counts set to false is
// never hit.
TEST_F(ToolTouch, ExtrasCountForTheHitTestInTheOrderOfTheirZ) {
    BQTool* tool = makeTool();
    const auto addExtra = [&](int z, Vec2 position, bool counts) {
        Sprite* extra = Sprite::createWithFrameName("select");
        extra->setZOrder(z);
        extra->setPosition(tool->toLocal(position));
        tool->addSlefChild(extra, counts);
        return extra;
    };
    const auto partAt = [&](Vec2 point) {
        // The touched part is read only after a hit, so a part from an earlier test cannot be
        // returned for a miss.
        return tool->isTouchTool(*make<Touch>(point)) ? tool->getTouchedPart() : nullptr;
    };
    addExtra(15, FIRST, true);
    addExtra(5, MOUTH, false);
    EXPECT_EQ(partAt(FIRST), tool->getDefaultSprite());
    EXPECT_EQ(partAt(MOUTH), nullptr);
    const Node* below = addExtra(5, FIRST, true);
    EXPECT_EQ(partAt(FIRST), below);
}

// Going to the background cancels the press. With the tray listening the level hears nothing; with
// the tray paused the manager handles the touch and reports an "up" that had no "down" before it.
TEST_F(ToolTouch, ACancelledPressIsALogicUpForTheManagerAndATapForTheTray) {
    ToolPageControl* tray = makeTray({{}});
    const auto pressAndLeave = [&] {
        player.down(FIRST);
        player.goToBackground();
        player.returnToForeground();
        player.wait(1);
        EXPECT_TRUE(isAtRest(toolOf(tray, 0)));
    };
    pressAndLeave();
    EXPECT_THAT(level->take(), IsEmpty());
    tray->pauseListeners();
    pressAndLeave();
    EXPECT_EQ(level->take(), Texts{"up"});
}

// A tap reports "down" without an "up". In a real use the "down" still comes once, not again when
// the drag begins.
TEST_F(ToolTouch, LogicDownOnTouchComesAtOnceAndOnlyThen) {
    makeTool({{"clickLogicDown", "1"}});
    player.tap(FIRST);
    EXPECT_EQ(level->take(), Texts{"down"});
    player.wait(1);
    pickUp();
    player.up();
    EXPECT_EQ(level->take(), (Texts{"down", "up"}));
}

TEST_F(ToolTouch, TheActiveToolFollowsAnyTouchUntilAToolIsPicked) {
    const Row toggle{
        {"beforeEffect", "Before_3"}, {"usingEffect", "Using_3"}, {"afterEffect", "After_4"}};
    const ToolPageControl* tray = makeTray({toggle, {}});
    const BQTool* tool = toolOf(tray, 0);
    // Leaves the tool active with the finger lifted, and drops the reports of getting there so
    // that later takes start empty.
    const auto activate = [&] {
        pickUp();
        player.move(MOUTH);
        player.up();
        player.wait(1);
        ASSERT_TRUE(manager->isActive(tool));
        level->take();
    };

    activate();
    // Before_3 would bring this to 150 again, so an opacity that is still 255 shows that the
    // effect did not run a second time.
    tool->getDefaultSprite()->setOpacity(255);
    player.swipe(MOUTH, {500, 800}, 2);
    EXPECT_EQ(level->take(), (Texts{"down", "move", "up"}));
    EXPECT_EQ(tool->getDefaultSprite()->getOpacity(), 255) << "the touch was a continuing one";
    EXPECT_TRUE(manager->isActive(tool));

    // Picking the active tool up again and letting go switches it off and sends it home.
    pickUp(FIRST + Vec2{0, 20});
    player.up();
    player.wait(1);
    EXPECT_EQ(level->take(), (Texts{"down", "up"}));
    EXPECT_FALSE(manager->isActive(tool));
    EXPECT_TRUE(isAtRest(tool));

    activate();
    // Pressing another tool ends the active one immediately: its "up" arrives on the press, before
    // any movement.
    player.down(SECOND);
    EXPECT_EQ(level->take(), Texts{"up"});
    EXPECT_EQ(manager->getCurrentTool(), toolOf(tray, 1));
    player.wait(1);
    EXPECT_TRUE(isAtRest(tool));
}

TEST_F(ToolTouch, EndingTheUseBeforeTheHoldLeavesNoHoldBehind) {
    const BQTool* tool = makeTool();
    player.down(FIRST);
    manager->toolExitUse();
    // Longer than the hold takes, so a timer left over from the press would report a "down" here.
    player.wait(1);
    player.slide(MOUTH);
    player.up();
    EXPECT_THAT(level->take(), IsEmpty());
    EXPECT_TRUE(isAtRest(tool));
}

// The tap lands on the tool while it is still moving. It must not stop the movement, or the tool
// would stay where it was hit.
TEST_F(ToolTouch, AToolTappedOnItsWayHomeDoesNotStayInMidAir) {
    const BQTool* tool = makeTool();
    pickUp();
    player.move(MOUTH);
    manager->toolExitUse();
    player.up();
    player.tap(tool->getResponsePos());
    EXPECT_TRUE(tool->isActionLock()) << "the tap has hit it";
    player.wait(1);
    EXPECT_TRUE(isAtRest(tool));
}

// Unknown names and indices out of range are logged, and the use still runs through without a
// report to the level. Registering the manager twice is logged too, and after clear() a tool can
// no longer be registered.
TEST_F(ToolTouch, MistakesAreLoggedAndPassedOver) {
    BQTool* tool =
        makeTool({{"defaultEffect", "none"}, {"usingEffect", "Nope"}, {"logic", "none"}});
    tool->setEffectIndex(EffectKind::Before, 99);
    tool->refreshLogic(-4);
    pickUp();
    player.up();
    EXPECT_THAT(level->take(), IsEmpty());
    manager->registerManager(level, 1);
    manager->clear(true);
    manager->registerTool(tool);
    EXPECT_THAT(manager->getTools(), IsEmpty());
    for (const char* line :
         {"无效果", "没有找到名为Nope的效果", "无效的效果下标:99", "无效的逻辑处理下标:-4",
          "ToolManager 已注册", "ToolManager 未注册..."}) {
        EXPECT_TRUE(log.has(line)) << line;
    }
}

/// Whatever a level does from inside whichever callback, the tool ends up at home.
class ToolCallbacks : public ToolTest {
protected:
    // How the use begins: by moving, by waiting with the finger down, or at the press itself.
    enum class Start { Drag, Hold, OnTouch };

    struct Reaction {
        const char* name;
        // Whether the level should hear nothing more after the reaction.
        bool endsUse;
        std::function<void(BQTool*)> run;
    };

    const std::vector<Reaction> reactions = {
        {"remove the rectangle", false, [](BQTool* tool) { tool->removeBoneRect(RECT); }},
        {"hide the tool", false, [](BQTool* tool) { tool->setVisible(false); }},
        {"end the use", true, [this](BQTool*) { manager->toolExitUse(); }},
        {"clear", true, [this](BQTool*) { manager->clear(true); }},
        {"register again", true,
         [this](BQTool* tool) {
             attachManager(level);
             manager->registerTool(tool);
         }},
        {"open a second stage", true,
         [this](BQTool*) {
             openLevel();
             makeTray({{}});
         }},
    };

    // Runs one reaction at one moment of a complete use. The level is kept in first, because a
    // reaction may open another one and change the level member.
    void check(const Reaction& reaction, const std::string& moment, Start start, bool viaTray) {
        SCOPED_TRACE(testing::Message() << reaction.name << " at " << moment << ", start "
                                        << int(start) << (viaTray ? ", tray" : ", manager"));
        scene->removeAllChildren();
        TestLevel* first = openLevel();
        BQTool* tool =
            makeTool({{"particle", SPRAY}, {"clickLogicDown", start == Start::OnTouch ? "1" : ""}});
        tool->addRect(RECT, {MOUTH, {50, 50}});
        // With the tray's listeners paused, the touch goes to the manager directly.
        if (!viaTray) tool->getParent()->getParent()->pauseListeners();
        first->reactions[moment] = [&] { reaction.run(tool); };

        player.down(FIRST);
        if (start == Start::Hold) player.wait(0.4);
        // The moves reach each moment in turn: the first exceeds the 10 points of a tap and begins
        // the use, the second enters the rectangle at its corner, the third stays inside and the
        // last leaves it.
        for (Vec2 point : {FIRST + Vec2{0, 20}, MOUTH, MOUTH + Vec2{1, 1}, SECOND})
            player.move(point);
        player.up();
        player.wait(0.6);

        // An empty map shows that the reaction really ran; without this a moment that never came
        // would pass unnoticed.
        EXPECT_TRUE(first->reactions.empty());
        EXPECT_EQ(first->take().back(), reaction.endsUse ? moment : "up");
        EXPECT_THAT(level->take(), IsEmpty());
        EXPECT_TRUE(isAtRest(tool));
        const auto particles = childrenOf<ParticleSystem>(first);
        ASSERT_EQ(particles.size(), 1u);
        EXPECT_FALSE(particles[0]->isVisible());
    }

    // Long enough to live on the heap, where a use after its removal is caught.
    static inline const std::string RECT = "a_rectangle_with_a_long_name";
};

// Six reactions, each with and without the tray, at two "down" moments without a drag and six
// moments of a drag, make 96 runs.
TEST_F(ToolCallbacks, AreFreeToRemoveHideEndClearAndHandOver) {
    for (const Reaction& reaction : reactions) {
        for (const bool viaTray : {true, false}) {
            for (Start start : {Start::Hold, Start::OnTouch})
                check(reaction, "down", start, viaTray);
            for (const std::string& moment :
                 Texts{"down", "move", "enter " + RECT, "in " + RECT, "leave " + RECT, "up"}) {
                check(reaction, moment, Start::Drag, viaTray);
            }
        }
    }
}

using ToolHandOver = ToolTest;

// The tool changes levels while it is between the mouth and its home. The place it has at that
// instant must not be taken for its new home. Four children are the three pictures and one shadow;
// a second shadow would make five.
TEST_F(ToolHandOver, AToolHandedBackOnItsWayHomeKeepsItsHomeAndOneShadow) {
    BQTool* tool = makeTool({{"defaultEffect", "DefaultShadow_20"}, {"shadowImg", "shadow"}});
    pickUp();
    player.move(MOUTH);
    manager->toolExitUse();
    player.up();
    player.wait(0.1);

    TestLevel* other = openLevel();
    manager->registerTool(tool);
    EXPECT_EQ(tool->getChildren().size(), 4u);
    player.wait(1);
    pickUp();
    player.up();
    player.wait(1);
    EXPECT_EQ(other->take(), (Texts{"down", "up"}));
    EXPECT_TRUE(isAtRest(tool));
}

// The level goes away in the middle of a use, with the finger still down. The count is taken with
// no level open, so any object that survives, such as the tool or its effects, makes the totals
// differ.
TEST_F(ToolHandOver, ADestroyedLevelLeavesNothingInTheManager) {
    level->removeFromParent();
    player.step();
    const int objectsBefore = Ref::getLiveCount();

    openLevel();
    // Weak, so that the test does not keep the tool alive.
    const WeakPtr<Tool> tool = makeTool({{"usingEffect", "Using_3"}});
    pickUp();
    level->removeFromParent();
    player.up();
    player.wait(0.1);

    EXPECT_EQ(tool.get(), nullptr);
    EXPECT_EQ(manager->getParent(), nullptr);
    EXPECT_EQ(Ref::getLiveCount(), objectsBefore);
}

// The older level is destroyed after the newer one has taken over the manager. Its departure must
// not detach the manager, which the "down" on the newer level shows.
TEST_F(ToolHandOver, ADestroyedLevelLeavesTheManagerToANewerOne) {
    makeTool();
    TestLevel* old = level;
    openLevel();
    makeTool();
    old->removeFromParent();
    player.step();
    pickUp();
    EXPECT_EQ(level->take(), Texts{"down"});
}
