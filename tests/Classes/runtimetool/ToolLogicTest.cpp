/*
 * Checks the rectangles a tool reacts to and the logics that act on a mouth while the tool is
 * rubbed over it. Rectangles are read from bones or added by hand, and the level is told when the
 * tool enters, stays in or leaves one. For the logics, use() builds a level, a mouth and a tool
 * and picks the tool up, rub() makes a known number of moves at a point, and the observers collect
 * the announced events. The tests then compare events, bone opacity and the nodes left on the
 * level.
 */
#include "Classes/libs/runtimetool/tool_effect/EventLogic.h"
#include "Classes/libs/runtimetool/tool_effect/Logic_4.h"
#include "engine/core/NotificationCenter.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/Classes/runtimetool/ToolTest.h"

using namespace vx;
using testing::IsEmpty;

using ToolRects = ToolTest;

// The record asks for three teeth and the mouth has two, so the third is logged and passed over.
// Moving the mouth after binding does not shift the rectangles, since they hold the places read at
// that time.
TEST_F(ToolRects, AreTakenOnceFromTheBonesThatTheRecordNames) {
    BQTool* tool = makeTool({{"boneName", "tooth"}, {"boneCount", "3"}});
    Armature* mouth = addMouth();
    tool->bindArmature(mouth);
    mouth->moveBy({0, 50});
    EXPECT_EQ(tool->getRects(), (RectMap{{"tooth_1", {{250, 550}, {100, 100}}},
                                         {"tooth_2", {{400, 550}, {100, 100}}}}));
    EXPECT_TRUE(log.has("没有找到对应的骨骼! tooth_3"));

    // A count of 0 leaves the existing rectangles as they are.
    tool->getLogicData()->boneCount = 0;
    tool->bindArmature(mouth);
    EXPECT_EQ(tool->getBoneRectCount(), 2);

    // With a count of 1 the bone name is used without a number, and the new rectangle replaces the
    // old ones. The bone "bare" adds none.
    tool->getLogicData()->boneName = "wide";
    tool->getLogicData()->boneCount = 1;
    tool->bindArmature(mouth);
    tool->addBoneRect(mouth, "bare");
    EXPECT_EQ(tool->getRects(), (RectMap{{"wide", {{200, 800}, {200, 100}}}}));
}

// A second add under the same name is refused and keeps the first rectangle. A second removal is
// logged and does not raise the completed count, which would otherwise overstate the progress.
TEST_F(ToolRects, AreAddedAndCountedOnlyOnce) {
    BQTool* tool = makeTool();
    tool->addRect("a", {MOUTH, {1, 1}});
    tool->addRect("a", {FIRST, {1, 1}});
    EXPECT_EQ(tool->getBoneRect("a").origin, MOUTH);
    EXPECT_TRUE(log.has("此骨骼下已保存一个矩形区域,重复添加失败!"));
    tool->removeBoneRect("a");
    tool->removeBoneRect("a");
    EXPECT_EQ(tool->getCompletedCount(), 1);
    EXPECT_TRUE(log.has("没有在a下找到要删除的区域"));
    EXPECT_EQ(tool->getBoneRect("a"), Rect{});
}

// Names are ordered as text, so "t_10" comes before "t_2". At x 450 both rectangles contain the
// point and t_10 wins. The current rectangle is remembered after the finger is lifted: the next
// touch at 550 reports "in t_10", not "enter".
TEST_F(ToolRects, AreReportedInNameOrderAcrossTouches) {
    BQTool* tool = makeTool();
    tool->addRect("t_2", {{300, 500}, {200, 100}});
    tool->addRect("t_10", {{400, 500}, {200, 100}});
    const auto reportAt = [&](float x) {
        player.move({x, 550});
        // Looks only at the last report of the move, so "move" means that no rectangle was
        // reported after it.
        return level->take().back();
    };
    pickUp();
    EXPECT_EQ(reportAt(299), "move");
    EXPECT_EQ(reportAt(300), "enter t_2");
    EXPECT_EQ(reportAt(350), "in t_2");
    EXPECT_EQ(reportAt(450), "enter t_10");
    player.up();
    player.wait(1);
    pickUp();
    EXPECT_EQ(reportAt(550), "in t_10");
    EXPECT_EQ(reportAt(601), "leave t_10");
    EXPECT_EQ(reportAt(350), "enter t_2");
    // Removing the current rectangle produces no "leave" for it.
    tool->removeBoneRect("t_2");
    EXPECT_EQ(reportAt(351), "move");
}

class Logics : public ToolTest {
protected:
    Logics() {
        for (const std::string event : {"logic_begin", "logic_move", "logic_done", "logic_click"}) {
            // The tool is compared when the event arrives, so an event from a tool of an earlier
            // use() would fail.
            observers.push_back(customEvents().observe(event, [this, event](const std::any& data) {
                EXPECT_EQ(std::any_cast<LogicData*>(data)->tool, tool);
                events.push_back(event + " " + std::any_cast<LogicData*>(data)->boneName);
            }));
        }
    }

    /// Starts a use of a tool with this logic, on a level of its own.
    void use(const char* logic, const char* bone = "", const char* bubble = "white.png") {
        // The finger from the previous use is lifted first, before its level is removed. On return
        // the new tool is in the hand.
        player.up();
        scene->removeAllChildren();
        openLevel();
        events.clear();
        mouth = addMouth();
        tool = makeTool(
            {{"logic", logic}, {"boneName", bone}, {"targetPath", bubble}, {"particle", SPRAY}});
        tool->setLogicTarget(mouth);
        pickUp();
    }

    /// Goes to the point, and then makes so many moves that start there or right beside it.
    void rub(Vec2 point, int moves) {
        // Makes one move more than asked for: the first only brings the tool to the point, and the
        // rest, one unit to and fro, start on it.
        for (int i = 0; i <= moves; ++i) player.move(point + Vec2{static_cast<float>(i % 2), 0});
        // Leaves by way of a new use, since a move counts where it starts.
        player.up();
        // Gives the tool time to get home, as it cannot be picked up on its way.
        player.wait(0.6);
        pickUp();
        player.move(SECOND);
    }

    // The tool's own pictures do not count here, so zero means that no bubble is left.
    std::size_t bubbleCount() const { return childrenOf<Sprite>(level).size(); }
    Node* display(const char* bone) const { return mouth->getBone(bone)->getDisplayNode(); }

    static constexpr Vec2 ON_GUM{75, 575};

    BQTool* tool = nullptr;
    Armature* mouth = nullptr;
    Texts events;
    // Declared after events, so it is destroyed before the list that its callbacks write to.
    std::vector<Subscription> observers;
};

TEST_F(Logics, TheParticleStandsAtTheActionPointDuringTheUse) {
    use("OperateLogic");
    const Node* particle = childrenOf<ParticleSystem>(level).at(0);
    player.move(MOUTH);
    EXPECT_TRUE(particle->isVisible());
    EXPECT_TRUE(isNear(particle->getPosition(), MOUTH - Vec2{10, 50}));
    player.up();
    EXPECT_FALSE(particle->isVisible());
}

TEST_F(Logics, Logic7AnnouncesEveryMoment) {
    use("Logic_7", "gum");
    player.move(MOUTH);
    player.up();
    player.wait(1);
    player.tap(FIRST);
    EXPECT_EQ(events,
              (Texts{"logic_begin gum", "logic_move gum", "logic_done gum", "logic_click gum"}));
}

// The bone name "ooth" also matches tooth_1. Logic_5 reports the region once for three moves,
// while Logic_6 reports each of the three. With the mouth gone, rubbing must do nothing.
TEST_F(Logics, Logic5ShowsARegionOnceAndLogic6WipesItOnEveryMove) {
    use("Logic_5", "ooth");
    display("tooth_1")->setOpacity(7);
    rub(ON_GUM, 3);
    rub(MOUTH, 3);
    EXPECT_EQ(events, Texts{"logic_done tooth_1"});
    EXPECT_EQ(display("tooth_1")->getOpacity(), 255);

    use("Logic_6", "ooth");
    rub(MOUTH, 3);
    EXPECT_EQ(events, Texts(3, "logic_done tooth_1"));
    EXPECT_EQ(display("tooth_1")->getOpacity(), 0);
    EXPECT_EQ(display("tooth_2")->getOpacity(), 255);

    events.clear();
    mouth->removeFromParent();
    rub(MOUTH, 3);
    EXPECT_THAT(events, IsEmpty());
}

// The moves are counted across regions and touches: 41 on the second tooth and 1 on the first make
// 42, and the first fades from 255 by 51 to 204. Of the next five rounds four bring it to 0 and
// the fifth finds nothing to remove, which makes five events in all.
TEST_F(Logics, Logic8RubsAFifthAwayEvery42Moves) {
    use("Logic_8", "tooth");
    rub(MOUTH + Vec2{150, 0}, 41);
    EXPECT_THAT(events, IsEmpty());
    rub(MOUTH, 1);
    EXPECT_EQ(display("tooth_1")->getOpacity(), 204);
    EXPECT_EQ(childrenOf<ParticleSystem>(level).size(), 2u);
    rub(MOUTH, 42 * 5);
    EXPECT_EQ(events, Texts(5, "logic_done tooth_1"));
    EXPECT_EQ(display("tooth_1")->getOpacity(), 0);
}

// The moves column is what rub() is asked for: Logic_3 makes a bubble on every second move,
// Logic_5_ext on each. Rows without bubbles still announce the end of the region once.
TEST_F(Logics, BubblesAppearOnlyOnOpaquePixels) {
    const struct {
        const char* logic;
        const char* bone;
        Vec2 point;
        int moves;
        std::size_t bubbles;
    } cases[] = {
        {"Logic_3", "gum", ON_GUM, 10, 5},
        {"Logic_3", "gum", ON_GUM + Vec2{50, 0}, 10, 0},
        {"Logic_3", "gum", ON_GUM + Vec2{0, 50}, 10, 0},
        {"Logic_3", "absent", ON_GUM, 10, 0},
        {"Logic_5_ext", "gum", ON_GUM, 160, 160},
        {"Logic_5_ext", "wide", {290, 775}, 10, 0},
        {"Logic_1_ext", "wide", {290, 775}, 160, 151},
        {"Logic_1_ext", "wide", {310, 775}, 10, 0},
    };
    for (const auto& [logic, bone, point, moves, bubbles] : cases) {
        SCOPED_TRACE(testing::Message() << logic << " on " << bone << " at " << point);
        use(logic, bone);
        rub(point, moves);
        EXPECT_EQ(bubbleCount(), bubbles);
        EXPECT_EQ(events, Texts{std::string("logic_done ") + bone});
        tool->getLogic()->clearResults();
        player.wait(0.4);
        EXPECT_EQ(bubbleCount(), 0u);
    }
    // Only the row with the absent bone logs this, and once for all its moves.
    EXPECT_EQ(log.linesWith("操作逻辑的中的骨骼名称有误").size(), 1u);

    use("Logic_3", "gum", "absent.png");
    rub(ON_GUM, 4);
    EXPECT_EQ(bubbleCount(), 0u);
}

// Of the 26 nodes one lies apart. Ten go first, then ten more, and after the use has ended the
// remaining six stay. The next use washes five and leaves one.
TEST_F(Logics, Logic4WashesTenAtATimeWhileTheToolIsDown) {
    use("Logic_4");
    std::vector<RefPtr<Node>> foam;
    for (int i = 0; i < 26; ++i) {
        Node* node = foam.emplace_back(Sprite::create("white.png"));
        node->setPosition(i == 0 ? Vec2{400, 100} : Vec2{100, 400});
        level->addChild(node);
    }
    dynamic_cast<Logic_4&>(*tool->getLogic()).addNode(foam);
    player.move(MOUTH);
    player.wait(0.7);
    EXPECT_EQ(bubbleCount(), 16u);
    manager->toolExitUse();
    player.wait(1);
    EXPECT_EQ(bubbleCount(), 6u);

    player.up();
    pickUp();
    player.move(MOUTH);
    player.wait(1);
    EXPECT_EQ(bubbleCount(), 1u);
}

TEST_F(Logics, TheirTimersEndWithThem) {
    for (const char* name : {"Logic_3", "Logic_4"}) {
        use(name, "gum");
        player.move(ON_GUM);
        player.move(ON_GUM + Vec2{1, 0});
        // Weak, so the test itself does not keep the replaced logic alive.
        const WeakPtr<OperateLogic> logic = tool->getLogic();
        tool->refreshLogic(manager->addLogic("OperateLogic"));
        EXPECT_EQ(logic.get(), nullptr);
        // A timer that still fired would be a use after free, which the sanitizer reports.
        player.wait(1);
    }
}
