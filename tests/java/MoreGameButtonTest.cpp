/*
 * Drives the button against scripted answers from Java and checks when it appears, which icon it
 * draws and which touches count as a click. The fixture writes plain coloured pictures of known
 * sizes, so a single pixel or a texture compare tells which picture is on the screen. A test
 * usually has Java offer the paths first and then adds the button; the first test turns that order
 * round to see the button wait.
 */
#include "Classes/services/PWXMoreGameButton.h"
#include "engine/assets/TextureCache.h"
#include "tests/java/BridgeTest.h"

namespace {

using namespace vx;

class MoreGameButton : public BridgeTest {
protected:
    static constexpr Vec2 PLACE{300, 400};
    static constexpr Color RED{255, 0, 0};

    MoreGameButton() {
        writePicture("moregames/moregame_mask.png", 120, 120, WHITE);
        writePicture("button.png", 206, 284, BLACK);
        writePicture("first.png", 80, 80, RED);
        for (const char* icon : {"a.png", "b.png", "c.png"}) writePicture(icon, 40, 40, WHITE);
    }

    void offerPictures() {
        java.answer("MoreGamesJni.getButtonImagePath", "button.png");
        java.answer("MoreGamesJni.getSmallButtonImagePath", "button.png");
        java.answer("MoreGamesJni.getFirstAppIconPath", "first.png");
    }

    // A second call makes `button` point at the newer one, so a test that needs both keeps the
    // older pointer itself. Clicks of either land in the same counter.
    void addButton(bool small = false, Vec2 place = PLACE) {
        button = add(PWXMoreGameButton::create(small));
        button->setPosition(place);
        button->setClickCall([this](PWXMoreGameButton*) { ++clicks; });
        player.wait(1);
    }

    // The icon is the first child of the button's first child. The small button has no children,
    // so `at` would throw for it.
    Sprite& icon() const {
        return dynamic_cast<Sprite&>(*button->getChildren().at(0)->getChildren().at(0));
    }

    // The width is 160 for a file of 80 pixels as for one of 40, because the icon is scaled to
    // fit. It is measured inside the button, before the button's own scale.
    void expectIcon(const std::string& file) const {
        EXPECT_EQ(icon().getTexture(), textures().load(file)) << file;
        EXPECT_FLOAT_EQ(icon().getBoundingBox().size.width, 160);
    }

    PWXMoreGameButton* button = nullptr;
    int clicks = 0;
};

TEST_F(MoreGameButton, StaysHiddenAndDeadUntilItsPicturesHaveBeenDownloaded) {
    addButton();
    EXPECT_THAT(java.takeCalls(), testing::Contains("MoreGamesJni.init()"));
    player.tap(PLACE);
    EXPECT_EQ(clicks, 0);

    offerPictures();
    java.report("MoreGamesJni", "nativeMoreGamesIconDownloaded");
    // The report alone shows nothing: the button is still hidden after the first step and appears
    // in the second.
    player.step();
    EXPECT_FALSE(button->isVisible());
    player.step();
    EXPECT_TRUE(button->isVisible());

    player.wait(0.3);
    EXPECT_EQ(button->getBoundingBox().size, (Size{103, 142}));
    expectIcon("first.png");
    // The button is drawn at half its size, and so are the icon and the mask that
    // trims it.
    const Vec2 iconCentre = PLACE + Vec2{0, 17};
    // The mask's 120 pixels come out as 60, which is 30 to each side of the centre: 27 above is
    // still icon, 33 above is the black button. The icon's own 160 come out as 80, or 40 to each
    // side, so without a mask both points would be red.
    EXPECT_EQ(pixelAt(iconCentre + Vec2{0, 27}), RED);
    EXPECT_EQ(pixelAt(iconCentre + Vec2{0, 33}), BLACK);
}

TEST_F(MoreGameButton, TheBigOneWaitsToBeGivenAPlace) {
    offerPictures();
    addButton(false, {});
    EXPECT_FALSE(button->isVisible());
    button->setPosition(PLACE);
    player.step();
    EXPECT_TRUE(button->isVisible());
}

TEST_F(MoreGameButton, TheSmallOneSpinsInOnce) {
    offerPictures();
    addButton(true);
    // The button has already had its second to spin in. Had this report started another spin, the
    // rotation would not be 0 a moment later.
    java.report("MoreGamesJni", "nativeMoreGamesIconDownloaded");
    player.wait(0.1);
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->getRotation(), 0);
    EXPECT_TRUE(isNear(button->getBoundingBox().size.center(), {45, 48}));
    EXPECT_TRUE(button->getChildren().empty());
}

TEST_F(MoreGameButton, IconsTakeTurnsAndTheFirstAppFillsInForMissingOnes) {
    offerPictures();
    addButton();
    // The turn carries on from row to row, at places 1, 2, 0, 1 and 2 of the list, counted from 0.
    // An empty place still uses up its turn, which is why c.png comes after it.
    const std::pair<const char*, const char*> turns[] = {
        {"a.png,b.png,c.png", "b.png"}, {"a.png,b.png,c.png", "c.png"},
        {"a.png,b.png,c.png", "a.png"}, {"a.png,,c.png", "first.png"},
        {"a.png,b.png,c.png", "c.png"}, {"", "first.png"},
    };
    for (const auto& [list, shown] : turns) {
        java.answer("MoreGamesJni.getIconsPath", list);
        // This has to span exactly one change of icon, or the rows would fall out of step with the
        // turns.
        player.wait(7);
        expectIcon(shown);
    }
}

TEST_F(MoreGameButton, OnlyATapThatEndsOnItClicks) {
    offerPictures();
    addButton();
    player.down(PLACE);
    EXPECT_EQ(button->getColor(), GRAY);
    EXPECT_EQ(icon().getColor(), GRAY);
    player.move({10, 10});
    player.up();
    EXPECT_EQ(button->getColor(), WHITE);
    EXPECT_EQ(icon().getColor(), WHITE);

    player.down(PLACE);
    // Leaving the game with the finger down ends the touch: the grey goes, and no click is
    // counted.
    player.goToBackground();
    player.returnToForeground();
    EXPECT_EQ(button->getColor(), WHITE);
    EXPECT_EQ(clicks, 0);

    player.tap(PLACE);
    EXPECT_EQ(clicks, 1);
}

TEST_F(MoreGameButton, AMissingMaskLeavesTheIconUntrimmed) {
    std::filesystem::remove(resources.path() / "moregames/moregame_mask.png");
    offerPictures();
    addButton();
    EXPECT_TRUE(log.has("Can not find moregames/moregame_mask.png"));
    // This is 33 above the icon's centre, the point that is black when the mask trims the icon.
    EXPECT_EQ(pixelAt(PLACE + Vec2{0, 50}), RED);
}

TEST_F(MoreGameButton, AButtonThatGoesTakesOnlyItselfOffTheManager) {
    addButton();
    PWXMoreGameButton* older = button;
    addButton();
    // The newer button is the manager's delegate by now, and the older one must not clear it on
    // its way out.
    older->removeFromParent();
    player.step();
    EXPECT_EQ(PWXMoreGameManager::getInstance()->getDelegate(), button);
    button->removeFromParent();
    player.step();
    EXPECT_EQ(PWXMoreGameManager::getInstance()->getDelegate(), nullptr);
}

}  // namespace
