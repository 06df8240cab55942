/*
 * Opens the map of treatment rooms at a given level and checks which door it centres, which one
 * lets the player in and how far the map can be dragged. Levels count from 0 and doors from 1, so
 * level 1 belongs to door 2. Doors are found through the reception's armature in world
 * coordinates, so a tap follows the map wherever it has moved.
 */
#include "Classes/app/VisibleRect.h"
#include "Classes/clinic/LevelScene.h"
#include "Classes/treatment/CustomLevelLayer.h"
#include "tests/support/ClinicTest.h"

using namespace vx;

namespace {

class RoomMap : public ClinicTest {
protected:
    // The 3 is the patient's model, which the treatment is expected to receive unchanged. The wait
    // lets the map settle before positions are read.
    void open(int level, Size size = {640, 960}) {
        start({.screen = "home", .size = size});
        stage().replace(LevelScene::createScene(level, 3));
        waitFor<LevelScene>();
        player.wait(2);
    }
    static Vec2 door(int number) {
        const auto& reception = dynamic_cast<Armature&>(node("reception"));
        return reception.getDisplayNode("door_" + std::to_string(number))->getWorldBox().center();
    }
    static float mapLeft() { return node("reception").getParent()->getPosition().x; }
    /// The door and its frame with the name plate over it.
    static Rect doorway(int number) {
        const auto& reception = dynamic_cast<Armature&>(node("reception"));
        const std::string suffix = std::to_string(number);
        return reception.getDisplayNode("doorway_" + suffix)
            ->getWorldBox()
            .united(reception.getDisplayNode("door_" + suffix)->getWorldBox());
    }
};

}  // namespace

TEST_F(RoomMap, TheRightDoorIsCentredAndLeadsInOnce) {
    open(1);
    EXPECT_NEAR(door(2).x, 320, 1);
    player.tap(door(2));
    waitFor<CustomLevelLayer>();
    // Time enough for a second entry to show itself: the door's sound and the log line must each
    // have come once.
    player.wait(3);
    EXPECT_EQ(CustomLevelLayer::getCurrentLevelIndex(), 1);
    EXPECT_EQ(CustomLevelLayer::getCurrentModelIndex(), 3);
    EXPECT_EQ(timesHeard("Sounds/ConsultationRoom/dooropen.mp3"), 1);
    EXPECT_EQ(log.linesWith("category: dentaldecay action: entry").size(), 1u);
}

TEST_F(RoomMap, OnTheWidestScreenACentredDoorHidesItsNeighbours) {
    open(1, {1536, 2048});
    const Rect screen = VisibleRect::getVisibleRect();
    EXPECT_NEAR(door(2).x, screen.midX(), 1);
    // The whole doorway counts, plate and frame included, so not even an edge of a neighbour may
    // show.
    for (const int neighbour : {1, 3})
        EXPECT_FALSE(doorway(neighbour).intersects(screen)) << neighbour;
}

TEST_F(RoomMap, ALevelBeyondTheLastOpensTheLastDoor) {
    open(9);
    // Level 9 is brought down to the last one, index 3, whose door is number 4.
    player.tap(door(4));
    waitFor<CustomLevelLayer>();
    EXPECT_EQ(CustomLevelLayer::getCurrentLevelIndex(), 3);
}

TEST_F(RoomMap, AWrongDoorSaysSoAndAShortDragIsNoTap) {
    open(1);
    // Seven points of movement are already too many for a tap, even though the finger starts and
    // ends on the right door.
    player.swipe(door(2), door(2) + Vec2{7, 0}, 1);
    EXPECT_FALSE(log.has("click door"));
    player.tap(door(3));
    EXPECT_EQ(textOf("text"), "Sorry!\n\n Please choose the correct treatment room!");
    press("btn_ok");
    press("btn_back");
    waitFor<WaitingRoomScene>();
}

TEST_F(RoomMap, AFlingGlidesOnAndStopsAtTheEnd) {
    open(2);
    const float before = mapLeft();
    player.swipe({300, 100}, {330, 100}, 11);
    player.wait(0.3);
    // The finger carries the map 30 points, and the glide adds 150 × 0.2 = 30 more.
    EXPECT_NEAR(mapLeft() - before, 30 + 30, 0.1) << "150 points a second for a fifth of a second";
    // A pull of 600 points to the right goes further than the map does, so its left edge must come
    // to rest at 0.
    player.swipe({20, 100}, {620, 100}, 1);
    player.wait(0.3);
    EXPECT_EQ(mapLeft(), 0);
}
