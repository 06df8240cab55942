/*
 * Builds widgets from small layout texts, drives them with a simulated finger and checks events,
 * sizes and pixels. The base fixture writes a sheet that is red on the left and green on the
 * right, and show loads a layout into a panel at the window's corner. Watched widgets append their
 * touch events to one shared list, which takeEvents empties, so a test that reads the list
 * directly sees what has gathered since the last take. The derived fixtures add a ready button and
 * a ready scrolling list.
 */
#include <gmock/gmock.h>

#include "engine/core/Trace.h"
#include "engine/render/View.h"
#include "engine/ui/BitmapTextWidget.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextWidget.h"
#include "tests/support/EngineTest.h"

using namespace vx;
using enum TouchEvent;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Color RED{255, 0, 0};
constexpr Color GREEN{0, 255, 0};

class Widgets : public EngineTest {
protected:
    Widgets() {
        Image sheet{200, 100, {}};
        // The pixels go in row by row, so the remainder is the column: the first 100 of a row are
        // red, the other 100 green.
        for (int i = 0; i < sheet.width * sheet.height; ++i)
            sheet.pixels.push_back(i % sheet.width < 100 ? RED : GREEN);
        sheet.savePng(resources.path() / "ui.png");
        writeFile("ui.plist", R"({"texture": "ui.png", "frames": {
            "red": {"rect": [0, 0, 100, 100]}, "green": {"rect": [100, 0, 100, 100]},
            "small": {"rect": [110, 10, 40, 20]}}})");
    }

    /// Shows the widgets in a panel that fills the window.
    void show(const std::string& children) {
        // The same two files are written again for a new layout, so a test may call this
        // repeatedly. Root then points to the newest panel, and earlier ones stay in the scene
        // unless they are removed.
        writeFile("ui.ExportJson", R"({"sheets": ["ui.plist"], "root": {"type": "panel",
            "fill": true, "anchor": [0, 0], "children": [)" +
                                       children + "]}}");
        root = add(loadLayout("ui.ExportJson"));
    }

    template <class T = Widget>
    T* watch(const std::string& name) {
        // The name has to exist in the layout, as the result is used without a check.
        T* widget = root->find<T>(name);
        widget->setTouchCallback([this](Widget*, TouchEvent event) {
            // How many moves arrive depends on how the finger is stepped, so they are left out to
            // keep the expected lists exact.
            if (event != Moved) events.push_back(event);
        });
        return widget;
    }

    std::vector<TouchEvent> takeEvents() { return std::exchange(events, {}); }

    Widget* root = nullptr;
    std::vector<TouchEvent> events;
};

/// It covers 250 to 350 each way.
class OneButton : public Widgets {
protected:
    static constexpr Vec2 MIDDLE{300, 300};

    OneButton() {
        // The image's place counts from the button's lower left corner at (250, 250), so its
        // middle is at (300, 330).
        show(R"({"type": "button", "name": "ok", "frame": "red", "position": [300, 300],
                 "children": [{"type": "image", "frame": "small", "position": [50, 80]}]})");
        button = watch<Button>("ok");
    }

    Button* button = nullptr;
};

/// A window from (100, 100) to (400, 200) on a row that is 900 wide.
class ItemList : public Widgets {
protected:
    ItemList() {
        // With the list at (100, 100), "near" covers x 250 to 350, inside the window. "far" covers
        // 450 to 550, beyond its right edge at 400.
        show(R"({"type": "scrollView", "name": "list", "size": [300, 100], "innerSize": [900, 100],
                 "anchor": [0, 0], "position": [100, 100], "children": [
            {"type": "button", "name": "near", "frame": "red", "position": [200, 50]},
            {"type": "button", "name": "far", "frame": "green", "position": [400, 50]}]})");
        list = root->find<ScrollView>("list");
    }

    // Scrolling on moves the inner area to the left, to a negative x, so the sign is turned to
    // give a distance.
    float scrolled() const { return -list->getInnerArea()->getPosition().x; }

    ScrollView* list = nullptr;
};

TEST_F(Widgets, ALayoutWhoseTextsWerePreparedIsReadOnceForTheBuildThatFollows) {
    writeFile("popup.ExportJson", R"({"root": {"type": "panel", "children": [
        {"type": "panel", "name": "inside"}]}})");
    prepareLayoutTexts("popup.ExportJson");
    // Tracing starts after the preparation, so a read that shows up in it was made by one of the
    // builds.
    Trace::start();
    // The elements of a braced list are built from left to right, so the first takes the prepared
    // text and the second has to read the file.
    const std::vector<RefPtr<Widget>> built{loadLayout("popup.ExportJson"),
                                            loadLayout("popup.ExportJson")};
    std::vector<std::string> zones;
    for (const Trace::Event& zone : Trace::take()) zones.push_back(zone.name);
    Trace::stop();
    EXPECT_THAT(zones, ElementsAre("read popup.ExportJson")) << "read again for the first build";
    for (const RefPtr<Widget>& widget : built) {
        ASSERT_TRUE(widget);
        EXPECT_TRUE(widget->getChildByName("inside"));
    }
}

TEST_F(Widgets, ALayoutPinsWidgetsToTheEdgesOfAnyWindow) {
    // Comes before the layout, which fills whatever size the window has when it is built.
    view().setDesignResolution({720, 1200});
    show(R"({"type": "image", "name": "corner", "frame": "red", "pin": [1, 1],
             "position": [-60, -70], "children": [
        {"type": "image", "name": "badge", "frame": "small", "pin": [1, 0], "anchor": [1, 0]}]})");
    // Pinned to the top right at (720, 1200) and moved by (-60, -70), the middle is at (660,
    // 1130), and the 100 x 100 picture starts 50 before that.
    EXPECT_EQ(root->find("corner")->getWorldBox(), (Rect{{610, 1080}, {100, 100}}));
    // Pin and anchor are both the lower right corner: the badge ends at x = 710, the right edge of
    // its parent, and starts 40 before it.
    EXPECT_EQ(root->find("badge")->getWorldBox(), (Rect{{670, 1080}, {40, 20}}));
}

TEST_F(Widgets, ASizeFollowsThePictureOrTextUnlessItWasGiven) {
    writeFile("digits.fnt", R"({"texture": "ui.png", "lineHeight": 20,
        "glyphs": {"1": {"rect": [0, 0, 10, 20], "advance": 10}}})");
    show(R"({"type": "image", "name": "free", "frame": "red"},
            {"type": "image", "name": "given", "frame": "red", "size": [300, 200],
             "slice": [5, 5, 5, 5], "position": [300, 500]},
            {"type": "bitmapText", "name": "coins", "font": "digits.fnt", "text": "1"})");
    auto* free = root->find<ImageView>("free");
    auto* given = root->find<ImageView>("given");
    auto* coins = root->find<BitmapTextWidget>("coins");

    EXPECT_TRUE(free->setFrameName("small") && given->setFrameName("small"));
    // A frame that is not there is refused, and the size checked below is still that of the last
    // good one.
    EXPECT_FALSE(free->setFrameName("absent"));
    coins->setText("111");
    EXPECT_EQ(free->getContentSize(), (Size{40, 20}));
    // Three glyphs that advance by 10 are 30 wide, at the font's line height of 20.
    EXPECT_EQ(coins->getContentSize(), (Size{30, 20}));
    // The given 300 x 200 around (300, 500) ends at x = 450 and y = 600. These points lie just
    // inside and just outside its right edge.
    EXPECT_EQ(pixelAt({445, 595}), GREEN);
    EXPECT_EQ(pixelAt({455, 595}), BLACK);
}

TEST_F(Widgets, ATextWithoutItsFontStaysBlankAndCostsNoOtherWidget) {
    show(R"({"type": "text", "name": "title", "font": "absent.ttf", "fontSize": 20, "text": "Hi",
             "size": [100, 40], "position": [300, 100]},
            {"type": "button", "name": "ok", "frame": "red", "position": [300, 300]})");
    ASSERT_NE(root, nullptr);
    auto* title = root->find<TextWidget>("title");
    ASSERT_NE(title, nullptr);
    // A new text or size makes the widget lay itself out again, which has to work without a font
    // as well.
    title->setText("Bye");
    title->setFontSize(30);
    EXPECT_EQ(title->getText(), "Bye");
    EXPECT_EQ(title->getContentSize(), (Size{100, 40}));
    EXPECT_EQ(pixelAt({300, 100}), BLACK);
    // One entry, although the text and the font size were changed after the failed load.
    EXPECT_THAT(log.missingAssets(), ElementsAre(testing::HasSubstr("absent.ttf")));

    watch("ok");
    player.tap({300, 300});
    EXPECT_THAT(takeEvents(), ElementsAre(Began, Ended));
}

TEST_F(Widgets, AnUnstretchedButtonKeepsItsPictureButTakesTapsAcrossItsSize) {
    // 200 x 120 around (300, 300), with the 40 x 20 picture scaled to 80 x 40 in its middle.
    show(R"({"type": "button", "name": "slot", "frame": "small", "size": [100, 60],
             "stretch": false, "scale": [2, 2], "position": [300, 300]})");
    auto* slot = watch<Button>("slot");
    EXPECT_EQ(pixelAt({300, 300}), GREEN);
    EXPECT_EQ(pixelAt({345, 300}), BLACK);
    // The picture covers x 260 to 340 and y 280 to 320, so both black points lie within the button
    // but off its picture.
    EXPECT_EQ(pixelAt({300, 325}), BLACK);

    // The last point is near a corner: the button reaches x = 400 and y = 360, well beyond the
    // picture.
    for (const Vec2 edge : {Vec2{204, 300}, Vec2{396, 300}, Vec2{300, 244}, Vec2{394, 356}}) {
        player.tap(edge);
        EXPECT_THAT(takeEvents(), ElementsAre(Began, Ended)) << edge.x << ", " << edge.y;
    }
    player.tap({300, 366});
    EXPECT_THAT(takeEvents(), IsEmpty());

    EXPECT_TRUE(slot->setFrameName("red"));
    EXPECT_EQ(slot->getContentSize(), (Size{100, 60}));
    // The 100 x 100 frame doubles to 200 x 200 and reaches y = 400, past the button's own upper
    // edge at 360, while the content size stays as given.
    EXPECT_EQ(pixelAt({300, 390}), RED) << "a new frame keeps its own size too";
    EXPECT_EQ(pixelAt({300, 405}), BLACK);
}

TEST_F(Widgets, ALoadingBarShowsItsLeftPart) {
    show(R"({"type": "loadingBar", "name": "bar", "frame": "red", "anchor": [0, 0],
             "scale": [2, 1], "percent": 30})");
    // The bar is 100 * 2 = 200 wide, and 30 percent of that ends at x = 60, between the two
    // points.
    EXPECT_EQ(pixelAt({55, 50}), RED);
    EXPECT_EQ(pixelAt({65, 50}), BLACK);
    // A value below the range shows an empty bar.
    root->find<LoadingBar>("bar")->setPercent(-5);
    EXPECT_EQ(pixelAt({2, 50}), BLACK);
}

TEST_F(Widgets, OnlyTheTopmostWidgetThatTakesTouchesHearsOne) {
    show(R"({"type": "button", "name": "ok", "frame": "red", "position": [300, 300]},
            {"type": "image", "name": "cover", "frame": "green", "position": [300, 300]})");
    watch("ok");
    player.tap({300, 300});
    // The image lies on top but does not take touches, so the tap goes through it to the button.
    EXPECT_THAT(takeEvents(), ElementsAre(Began, Ended));

    // Once it takes touches, the cover keeps them from the button, even though it has no callback.
    root->find<Widget>("cover")->setTouchEnabled(true);
    player.tap({300, 300});
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Widgets, ATapSwitchesACheckBoxWhoseCallbackMayRemoveIt) {
    show(R"({"type": "checkBox", "name": "box", "frame": "red", "checkedFrame": "green"})");
    auto* box = root->find<CheckBox>("box");
    std::vector<CheckEvent> heard;
    box->setCheckCallback([&](Widget* sender, CheckEvent event) {
        heard.push_back(event);
        // The sender may be freed once the callback returns, so the box must not touch itself
        // afterwards.
        if (event == CheckEvent::Unselected) sender->removeFromParent();
    });

    // The finger lifts far from the box, so this is no tap and the state stays.
    player.swipe({20, 20}, {300, 300});
    EXPECT_FALSE(box->isChecked());
    player.tap({20, 20});
    EXPECT_EQ(pixelAt({20, 20}), GREEN);
    player.tap({20, 20});
    EXPECT_THAT(heard, ElementsAre(CheckEvent::Selected, CheckEvent::Unselected));
}

TEST_F(Widgets, AMenuItemShowsItsStateAndMayRemoveItself) {
    const auto sprite = [&](Color color) {
        // The file is named after the colour, so the three pictures do not overwrite one another.
        const std::string file = testing::PrintToString(color) + ".png";
        writePicture(file, 60, 60, color);
        return Sprite::create(file);
    };
    // The pictures are, in order, for the normal, pressed and disabled state. The weak pointer
    // does not keep the item alive, so it can show that the callback freed it.
    const WeakPtr item = add(MenuItem::create(sprite(RED), sprite(GREEN), sprite(GRAY),
                                              [](MenuItem* self) { self->removeFromParent(); }));
    item->setEnabled(false);
    EXPECT_EQ(pixelAt({10, 10}), GRAY);
    item->setEnabled(true);
    EXPECT_EQ(pixelAt({10, 10}), RED);
    player.down({10, 10});
    EXPECT_EQ(pixelAt({10, 10}), GREEN);
    player.up();
    EXPECT_EQ(item.get(), nullptr);
}

TEST_F(OneButton, ForgivesAWobbleButNotALongSlide) {
    // The button ends at x = 350. Lifting 25 beyond that still counts as a press.
    player.swipe({345, 300}, {375, 310});
    EXPECT_THAT(takeEvents(), ElementsAre(Began, Ended));
    // 100 beyond the edge is too far, and the press is cancelled.
    player.swipe(MIDDLE, {450, 300});
    EXPECT_THAT(takeEvents(), ElementsAre(Began, Cancelled));
    // The leeway is for a press under way. One that begins 10 outside is not heard.
    player.tap({360, 300});
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(OneButton, GivesUnderTheFingerWithoutAChangeToItsScale) {
    EXPECT_EQ(pixelAt({300, 330}), GREEN) << "children are drawn over the picture";
    player.down(MIDDLE);
    // Held down, the picture shrinks and uncovers its own edge at x = 250.
    EXPECT_EQ(pixelAt({251, 300}), BLACK);
    EXPECT_LT(pixelAt(MIDDLE).r, RED.r);
    // The box keeps its full size, so the shrinking is in the drawing and does not reach the scale
    // that other code reads and sets.
    EXPECT_EQ(button->getWorldBox(), (Rect{{250, 250}, {100, 100}}));

    // A scale set during the press has to survive the release: half of 120 puts the left edge at x
    // = 240. Restoring a scale saved at the press would undo it.
    button->setScale(1.2f);
    player.up();
    EXPECT_EQ(button->getScale(), (Vec2{1.2f, 1.2f}));
    EXPECT_EQ(pixelAt({242, 300}), RED);
}

TEST_F(OneButton, ReactsOnlyWhileItAndItsAncestorsAreVisibleAndEnabled) {
    // Five ways to switch the button off, on itself or on an ancestor. Each is switched back on
    // before the next round.
    const std::function<void(bool)> switches[] = {
        [&](bool on) { button->setVisible(on); },      [&](bool on) { button->setEnabled(on); },
        [&](bool on) { button->setTouchEnabled(on); }, [&](bool on) { root->setEnabled(on); },
        [&](bool on) { scene->setVisible(on); },
    };
    for (const auto& set : switches) {
        player.down(MIDDLE);
        set(false);
        player.up();
        player.tap(MIDDLE);
        set(true);
        // Switching off ends the press with a cancel, and neither the release nor the following
        // tap adds anything.
        EXPECT_THAT(takeEvents(), ElementsAre(Began, Cancelled));
    }
}

TEST_F(OneButton, APressWhoseEndNeverArrivesDoesNotStay) {
    player.down(MIDDLE);
    button->pause();
    // The paused button does not hear this release, so resuming has to bring the picture back to
    // its full size.
    player.up();
    button->resume();
    EXPECT_EQ(pixelAt({251, 300}), RED);

    player.down(MIDDLE);
    button->removeFromParent();
    root->addChild(button);
    // Leaving the tree forgets the press too, although the finger is still down.
    EXPECT_EQ(pixelAt({251, 300}), RED);
    player.up();
    // Two presses began, and neither reported an end.
    EXPECT_THAT(takeEvents(), ElementsAre(Began, Began));

    player.down(MIDDLE);
    player.goToBackground();
    // Going to the background is the one interruption here that does tell the callback.
    EXPECT_THAT(events, ElementsAre(Began, Cancelled));
}

TEST_F(Widgets, AnyTouchCallbackMayRemoveTheWholeLayout) {
    for (const TouchEvent fatal : {Began, Moved, Ended, Cancelled}) {
        show(R"({"type": "scrollView", "size": [300, 100], "innerSize": [900, 100],
                 "anchor": [0, 0], "children": [
            {"type": "button", "name": "item", "frame": "red", "position": [200, 50]}]})");
        const WeakPtr item = root->find<Widget>("item");
        // The lambda refers to the loop's local variables, which is fine because the swipe that
        // calls it ends within the same round.
        item->setTouchCallback([&](Widget* sender, TouchEvent event) {
            if (event != fatal) return;
            // Replaces the callback while it runs, and the next line still uses what it captured.
            // The widget therefore has to keep the running function alive until it returns.
            sender->setTouchCallback(nullptr);
            root->removeFromParent();
        });
        // A cancel needs a drag of 150, which the list takes over. Moving by 5 leaves the press
        // alone, so it can move and end on the button.
        player.swipe({200, 50}, {fatal == Cancelled ? 50.0f : 195.0f, 50});
        EXPECT_EQ(item.get(), nullptr);
    }
}

TEST_F(ItemList, ADragFromAButtonScrollsAndCancelsThePress) {
    watch("near");
    // 12 across and 30 up is not a drag along the row, so the button keeps its press and the list
    // stays put.
    player.swipe({300, 150}, {288, 180});
    EXPECT_THAT(takeEvents(), ElementsAre(Began, Ended));
    EXPECT_EQ(scrolled(), 0);

    player.down({300, 150});
    player.slide({180, 150});
    EXPECT_THAT(events, ElementsAre(Began, Cancelled));
    // Resting before the release lets the speed die down, so the distance stays the 300 - 180 =
    // 120 that the finger moved.
    player.wait(0.5);
    player.up();
    player.wait(1);
    EXPECT_NEAR(scrolled(), 120, 0.01) << "a finger that has come to rest flings nothing";
    // The release adds no second ending to the cancelled press.
    EXPECT_THAT(events, ElementsAre(Began, Cancelled));
}

TEST_F(ItemList, WhatLiesOutsideTheWindowIsNeitherSeenNorTouched) {
    watch("far");
    EXPECT_EQ(pixelAt({500, 150}), BLACK);
    // "far" covers this point, but the list's window ends at x = 400.
    player.tap({500, 150});
    EXPECT_THAT(events, IsEmpty());

    player.down({390, 150});
    player.slide({190, 150});
    // Without this rest the release would fling the row beyond 200 and the points below would
    // miss.
    player.wait(0.5);
    player.up();
    // Scrolled by 200, "far" covers x 250 to 350.
    EXPECT_EQ(pixelAt({300, 150}), GREEN);
    player.tap({300, 150});
    EXPECT_THAT(events, ElementsAre(Began, Ended));
}

TEST_F(ItemList, AFlingGlidesOnAndStopsAtTheEnds) {
    player.swipe({390, 150}, {290, 150});
    player.wait(2);
    // The finger moved 100, so the rest is glide.
    EXPECT_GT(scrolled(), 200);

    player.swipe({390, 150}, {10, 150}, 4);
    player.wait(2);
    // The row can move by 900 - 300 = 600, and the fling stops exactly there.
    EXPECT_EQ(scrolled(), 600);
    list->setInnerSize({450, 100});
    // The shorter row allows 450 - 300 = 150, so the position is pulled back at once.
    EXPECT_EQ(scrolled(), 150);
    player.swipe({110, 150}, {600, 400});
    // The finger goes 490 to the right, further than the 150 that remain, and 250 up, which a row
    // ignores.
    EXPECT_EQ(list->getInnerArea()->getPosition(), Vec2{});
}

TEST_F(ItemList, ATallListStartsAtItsTopAndShowsItsBarOnlyWhenAsked) {
    list->setInnerSize({0, 400});
    // A width of 0 is raised to the window's 300. The height of 400 hangs from the window's top at
    // y = 200, so the area starts at -200.
    EXPECT_EQ(list->getInnerArea()->getWorldBox(), (Rect{{100, -200}, {300, 400}}));

    // At the right edge of the area, the button serves as a red background for the bar.
    root->find("near")->setPosition({250, 50});
    player.down({150, 110});
    // 490 is more than the 400 - 100 = 300 there is to scroll, so the list stops at its lower end,
    // with the button at x 300 to 400 and y 100 to 200.
    player.slide({150, 600});
    // The bar darkens the red beneath it while the finger is still down. Switched off, it leaves
    // the plain red.
    EXPECT_LT(pixelAt({397, 110}).r, RED.r);
    list->setScrollBarEnabled(false);
    EXPECT_EQ(pixelAt({397, 110}), RED);
}

}  // namespace
