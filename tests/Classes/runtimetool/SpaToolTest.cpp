/*
 * Drives a SpaTool with simulated touches and checks which callbacks it calls, in which order and
 * with which point. The fixture puts the tool on a level without a tray, gives it two tooth
 * rectangles and routes its callbacks into the list heard, while lastPoint keeps the latest
 * reported place. The tests then drag, tap, disable, send away or remove the tool and compare the
 * list as a whole, so a missing, extra or misplaced call shows up.
 */
#include "Classes/treatment/SpaTool.h"
#include "tests/Classes/runtimetool/ToolTest.h"

using namespace vx;
using testing::IsEmpty;

class StandaloneTool : public ToolTest {
protected:
    StandaloneTool() {
        tool->setPosition(FIRST);
        level->addChild(tool);
        tool->addBoneRects(addMouth(), "tooth", 2);
        tool->touchBeganCallback = [this](SpaTool*, Vec2 point) { hear("began", point); };
        tool->touchMovedCallback = [this](SpaTool*, Vec2, Vec2) { heard.push_back("moved"); };
        tool->touchEndedCallback = [this](SpaTool*, Vec2 point) { hear("ended", point); };
        tool->enterRectCallback = hearRect("enter ");
        tool->moveInRectCallback = hearRect("in ");
        tool->leaveRectCallback = hearRect("leave ");
        // Like "moved", this leaves lastPoint alone, so that field still holds the point of the
        // last began, ended or rectangle call.
        tool->disabledClickCallback = [this](SpaTool*) { heard.push_back("refused"); };
    }

    /// While the callbacks still have their fixture.
    void TearDown() override { player.up(); }

    void hear(const std::string& what, Vec2 point) {
        heard.push_back(what);
        lastPoint = point;
    }

    // The text is captured by value, since the returned callback outlives the argument.
    SpaTool::RectCallback hearRect(const std::string& what) {
        return [this, what](SpaTool*, const std::string& name, Vec2 at) { hear(what + name, at); };
    }

    SpaTool* tool = SpaTool::createWithSpriteFrameName("rest", "select", "use");
    Texts heard;
    Vec2 lastPoint;
};

// With the finger at the bottom of the picture, its middle is 50 higher, and that middle decides.
// Tooth_1 spans (250, 550) to (350, 650) and tooth_2 (400, 550) to (500, 650). The middle goes
// through (300, 560), (310, 560), (450, 560) and (450, 660): enter tooth_1, in it, enter tooth_2,
// leave it. Stepping straight from one rectangle into the next reports no leave for the first.
TEST_F(StandaloneTool, ReportsADragByTheMiddleOfItsPicture) {
    tool->setDragPoint(anchor::BOTTOM);
    player.down(FIRST);
    EXPECT_EQ(lastPoint, FIRST + (Vec2{0, 50}));
    EXPECT_EQ(tool->getTouchNode(), tool->getUseSprite());
    for (Vec2 point : {Vec2{300, 510}, {310, 510}, {450, 510}, {450, 610}}) player.move(point);
    EXPECT_TRUE(isNear(tool->getUseSprite()->getWorldPosition(), {450, 610}));
    player.up();

    EXPECT_EQ(heard, (Texts{"began", "enter tooth_1", "moved", "in tooth_1", "moved",
                            "enter tooth_2", "moved", "leave tooth_2", "moved", "ended"}));
    EXPECT_EQ(tool->getTouchNode(), tool->getDefaultSprite());
    // The name of the last rectangle stays after the tool has left it.
    EXPECT_EQ(tool->getBoneName(), "tooth_2");
    EXPECT_FALSE(log.has("large_metal_clippers.mp3"));
    player.wait(0.1);
    EXPECT_TRUE(log.has("large_metal_clippers.mp3"))
        << "the file is absent, so trying it is logged";
}

// The picture reaches 50 above the finger and the tooth begins at y 550. At 495 its top is at 545
// and misses; at 505 it is at 555 and enters, although its middle is still outside. In this mode
// the callback gets a zero point.
TEST_F(StandaloneTool, InIntersectModeItsWholePictureCounts) {
    tool->rectIntersectMode = true;
    player.down(FIRST);
    player.move({300, 495});
    player.move({300, 505});
    EXPECT_EQ(heard, (Texts{"began", "moved", "enter tooth_1", "moved"}));
    EXPECT_EQ(lastPoint, Vec2{});
}

TEST_F(StandaloneTool, TakesNoTouchBesideItHiddenOrDisabled) {
    player.tap(SECOND);
    level->setVisible(false);
    player.tap(FIRST);
    level->setVisible(true);
    tool->enabled = false;
    player.tap(FIRST);
    EXPECT_THAT(heard, IsEmpty());

    // Only a tap that hits the disabled tool is refused aloud; the one beside it stays silent,
    // hence a single entry.
    tool->disabledClickEnabled = true;
    player.tap(SECOND);
    player.tap(FIRST);
    EXPECT_EQ(heard, Texts{"refused"});
}

// Once moveToolTo() has taken over, the finger that is still down yields neither "moved" nor
// "ended", and the picture ends at the target instead of following it.
TEST_F(StandaloneTool, SendingItSomewhereIgnoresTheRestOfTheTouch) {
    player.down(FIRST);
    tool->moveToolTo(0.2f, MOUTH, [this] { heard.push_back("arrived"); });
    player.move(SECOND);
    player.up();
    player.wait(0.3);
    EXPECT_EQ(heard, (Texts{"began", "arrived"}));
    EXPECT_TRUE(isNear(tool->getUseSprite()->getWorldPosition(), MOUTH));
}

TEST_F(StandaloneTool, ACallbackMayRemoveTheRectangleItselfAndTheTool) {
    // This callback replaces itself while it runs and afterwards still uses its captures, so the
    // tool must not be running the very function object that is being overwritten.
    tool->enterRectCallback = [this](SpaTool*, const std::string& name, Vec2) {
        tool->enterRectCallback = [this](SpaTool*, const std::string&, Vec2) {
            tool->restoreTool();
            tool->removeFromParent();
        };
        tool->removeBoneRect(name);
        // Reads the name after its rectangle is gone, so the string handed to the callback must
        // outlive the removal.
        heard.push_back("removed " + name);
    };
    player.down(FIRST);
    for (Vec2 point : {MOUTH, SECOND, MOUTH + Vec2{150, 0}, SECOND}) player.move(point);
    player.up();
    // The third move enters tooth_2 and removes the tool from inside the callback. Neither that
    // move, the one after it nor the release is reported any more.
    EXPECT_EQ(heard, (Texts{"began", "removed tooth_1", "moved", "moved"}));
}

TEST_F(StandaloneTool, NeedsOnlyItsNormalPicture) {
    EXPECT_EQ(SpaTool::create("white.png", "", "")->getContentSize(), (Size{100, 100}));
    EXPECT_EQ(SpaTool::create("", "white.png", "white.png"), nullptr);
}
