/*
 * Exercises the dialog family against a layout written by the fixture: the drop-in animation,
 * loading, backgrounds, touch blocking and the order in which dialogs may close. Open dialogs are
 * tracked in the shared BackStack, and only the newest entry can close, which explains most of the
 * closing tests. Recorder turns widget events into words, so that a whole sequence can be compared
 * as one string.
 */
#include "Classes/libs/kfr_extends/BQPopups.h"
#include "Classes/libs/kfr_extends/BackStack.h"
#include "Classes/libs/kfr_extends/DropInLayer.h"
#include "engine/ui/TextWidget.h"
#include "tests/support/EngineTest.h"

using namespace namespaceBQ;
using namespace vx;

namespace {

constexpr const char* LAYOUT = "dialog.ExportJson";
constexpr Vec2 YES{100, 100};
// The position of a child counts from its parent's lower left corner. The yes button is 40 wide
// and centred on (100, 100), so its corner is (80, 80), and adding (220, 20) gives this point.
constexpr Vec2 NESTED{300, 100};
constexpr Vec2 BOX{100, 400};
constexpr Vec2 NOWHERE{600, 900};

// Lifts the set-up method and the UI layer to public so that the tests can reach them.
class Recorder : public DropInLayer {
public:
    using DropInLayer::initDropIn;
    using DropInLayer::uiLayer;

    void uiButtonCallback(Widget* sender, TouchEvent event) override {
        if (event == TouchEvent::Ended) pressed += sender->getName() + " ";
    }
    void uiCheckboxCallback(Widget*, CheckEvent event) override {
        pressed += event == CheckEvent::Selected ? "on " : "off ";
    }

    std::string pressed;
};

}  // namespace

class Dialogs : public EngineTest {
protected:
    Dialogs() {
        writePicture("ui.png", 40, 40, WHITE);
        writeFile("ui.plist",
                  R"({"texture": "ui.png", "frames": {"f": {"rect": [0, 0, 40, 40]}}})");
        writeFile(LAYOUT, R"({"sheets": ["ui.plist"], "root": {
            "type": "panel", "fill": true, "anchor": [0, 0], "children": [
              {"type": "button", "name": "yes", "frame": "f", "position": [100, 100], "children": [
                {"type": "button", "name": "nested", "frame": "f", "position": [220, 20]}]},
              {"type": "checkBox", "frame": "f", "checkedFrame": "f", "position": [100, 400]},
              {"type": "panel", "name": "text_1"}]}})");
    }

    // True when the dialog really left its parent. The parent is read after closing, so the dialog
    // has to outlive the call.
    static bool closes(CoverLayer* dialog) {
        dialog->closeCoverLayer(nullptr);
        return !dialog->getParent();
    }
};

TEST_F(Dialogs, WidgetsAtAnyDepthReportOnceTheDialogHasDroppedIn) {
    auto* dialog = make<Recorder>();
    ASSERT_TRUE(dialog->initDropIn(LAYOUT));
    const Widget* yes = dialog->findUIChildByName("yes");
    EXPECT_GT(yes->getWorldPosition().y, 960);

    add(dialog);
    player.wait(1.8);
    // This tap lands while the dialog is still falling and must leave no word in pressed.
    player.tap(yes->getWorldPosition());
    // Taking the dialog out without cleanup and putting it back must not start the drop again; the
    // remaining part has to end within the next 0.3 seconds.
    dialog->removeFromParent(Node::Cleanup::No);
    add(dialog);
    player.wait(0.3);
    for (const Vec2 point : {YES, NESTED, BOX, BOX}) player.tap(point);
    EXPECT_EQ(dialog->pressed, "yes nested on off ");
    player.wait(2);
    EXPECT_TRUE(isNear(yes->getWorldPosition(), YES)) << "it drops only once";
}

TEST_F(Dialogs, ASecondSetUpKeepsTheThreeLayersAndWhatIsOnThem) {
    auto* dialog = make<Recorder>();
    EXPECT_FALSE(dialog->initWithFile(""));
    EXPECT_EQ(dialog->findUIChildByName("yes"), nullptr);
    Node* early = Node::create();
    // The node is added after a failed set-up and before the successful one, which must therefore
    // reuse the existing layers instead of building new ones.
    dialog->addToUILayer(early);

    EXPECT_TRUE(dialog->initWithFile(LAYOUT));
    EXPECT_EQ(dialog->getChildren().size(), 3u);
    EXPECT_EQ(early->getParent(), dialog->uiLayer.get());
    EXPECT_EQ(dialog->findUIChildByName<TextWidget>("yes"), nullptr);
}

TEST_F(Dialogs, ASecondBackgroundReplacesTheFirst) {
    writePicture("red.png", 2000, 2000, {255, 0, 0});
    writePicture("clear.png", 2000, 2000, {0, 0, 0, 0});
    auto* screen = add(make<Recorder>());
    screen->initAsync();
    screen->setBackground("red.png");
    // A picture that cannot be loaded leaves the old background in place.
    screen->setBackground("missing.png");
    EXPECT_EQ(pixelAt(BOX).r, 255);
    // Red would shine through this transparent picture if the first background were still
    // underneath.
    screen->setBackground("clear.png");
    EXPECT_EQ(pixelAt(BOX).r, 0);
}

TEST_F(Dialogs, OnlyAVisibleDialogKeepsTouchesFromTheScreen) {
    int touches = 0;
    add(Node::create())->listenToTouch(TouchListener::Swallow::No, [&](Touch&) {
        return ++touches;
    });
    CoverLayer* dialog = add(CoverLayer::create());
    player.tap(NOWHERE);
    EXPECT_EQ(touches, 0);
    dialog->setVisible(false);
    player.tap(NOWHERE);
    EXPECT_EQ(touches, 1);
}

TEST_F(Dialogs, OnlyTheNewestCloses) {
    CoverLayer* older = add(CoverLayer::create());
    CoverLayer* newer = add(CoverLayer::create());
    std::vector<Node*> parents;
    // The callback runs while the dialog still has its parent, and the refused attempt below must
    // not trigger it, so one entry is expected.
    older->setCloseCallback([&](CoverLayer* closing) { parents.push_back(closing->getParent()); });
    EXPECT_FALSE(closes(older));
    EXPECT_TRUE(closes(newer));
    EXPECT_TRUE(closes(older));
    EXPECT_EQ(parents, std::vector<Node*>{scene});
}

TEST_F(Dialogs, OnesThatGoWithoutClosingShutOlderOnesInButDoNotPileUp) {
    CoverLayer* older = add(CoverLayer::create());
    for (int round = 0; round < 20; ++round) {
        // A dialog removed without closing still counts as newer than the older one, which
        // therefore stays refused. After twenty rounds the stack holds 2 entries, not one more per
        // round.
        add(CoverLayer::create())->removeFromParent();
        player.step();
        EXPECT_TRUE(closes(add(CoverLayer::create())));
        EXPECT_FALSE(closes(older));
    }
    EXPECT_EQ(BackStack::getInstance()->size(), 2u);
    older->removeFromParent();
    player.step();
    EXPECT_EQ(BackStack::getInstance()->size(), 0u);
}

TEST_F(Dialogs, APopupAnswersOnReleaseAndCloses) {
    std::string answer;
    const WeakPtr popup =
        add(BQPopups::create(LAYOUT, [&](Widget* button) { answer = button->getName(); }));
    popup->setMessage("Sure?");
    EXPECT_FALSE(popup->findUIChildByName("text_1")->isVisible());
    // Letting go away from the button gives no answer.
    player.swipe(YES, NOWHERE);
    EXPECT_EQ(answer, "");
    player.tap(YES);
    EXPECT_EQ(answer, "yes");
    EXPECT_FALSE(popup);
    EXPECT_EQ(BQPopups::create("missing.ExportJson", nullptr), nullptr);
}

TEST_F(Dialogs, APopupStaysUnderTheDialogThatItsAnswerOpens) {
    // The answer puts a new dialog on top, so the popup is no longer the newest and its own close
    // is refused.
    const WeakPtr popup =
        add(BQPopups::create(LAYOUT, [&](Widget*) { add(CoverLayer::create()); }));
    player.tap(YES);
    EXPECT_TRUE(popup);
}
