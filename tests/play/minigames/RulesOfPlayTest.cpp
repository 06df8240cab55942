/*
 * Checks single rules of the mini games by steering each one into the situation where the rule
 * decides. Scores serve as a count of moves, as a good sort or jump brings five points. Sounds
 * tell how often something was judged or caught, and the clock shows what a bonus or a collision
 * did to the time.
 */
#include "Classes/minigames/MouseHole.h"
#include "Classes/minigames/Unification.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/BitmapLabel.h"
#include "tests/play/minigames/MiniGameTest.h"

using namespace vx;

namespace {

using RulesOfPlay = MiniGameTest;

// Gives the nodes of one type that carry the tag. The pointers are not owned and last only as long
// as the nodes.
template <class T>
std::vector<T*> findTagged(int tag) {
    std::vector<T*> found = findAll<T>();
    std::erase_if(found, [tag](const Node* node) { return node->getTag() != tag; });
    return found;
}

TEST_F(RulesOfPlay, ASinkingMoleScoresNothingAndASinkingBombIsHarmless) {
    startPlaying({.screen = "mouse"});
    for (const MouseHoleType type : {MouseHoleType::Character, MouseHoleType::Bomb}) {
        const MouseHole* sinking = nullptr;
        ASSERT_TRUE(player.waitUntil([&] {
            for (const MouseHole* hole : findAll<MouseHole>()) {
                if (hole->getHoleType() == type &&
                    hole->getHoleState() == MouseHole::State::Sinking)
                    sinking = hole;
            }
            return sinking != nullptr;
        }));
        // No step runs between finding the hole and tapping it, so it is still sinking. The sounds
        // show that the taps arrived, although nothing was scored and the game went on.
        player.tap(sinking->getPosition());
    }
    EXPECT_TRUE(heard("MiniGames/Sounds/mouse/drum_hit.mp3"));
    EXPECT_TRUE(heard("MiniGames/Sounds/mouse/bomb.mp3"));
    EXPECT_EQ(score(), 0);
    EXPECT_TRUE(game().isPlaying());
}

TEST_F(RulesOfPlay, SortingJudgesEachTouchOnceAndOnlyWhenItGoesSideways) {
    const std::string wrong = "MiniGames/Sounds/Sort/wrong.mp3";
    startPlaying({.screen = "classify"});
    const Vec2 from{320, 300};
    // Ten across and 200 down is not sideways, so it is not judged.
    player.swipe(from, from + Vec2{10, -200});
    EXPECT_EQ(timesHeard(wrong), 0);
    player.swipe(from, from + Vec2{200, 0});
    player.swipe(from, from + Vec2{-200, 0});
    gamer.play(Move::Losing);
    // The swipe to the right, the one to the left and the losing move are judged once each, which
    // makes three.
    EXPECT_EQ(timesHeard(wrong), 3);
    EXPECT_EQ(score(), 0);
}

TEST_F(RulesOfPlay, TheSixthAndThirteenthSortOpenABox) {
    startPlaying({.screen = "classify"});
    const auto shownBoxes = [] {
        return std::ranges::count_if(findAll<Sprite>(), [](const Sprite* box) {
            return box->isVisible() &&
                   std::ranges::count(std::array{"Feeder", "Plane", "Teat", "ToyBell"},
                                      box->getName());
        });
    };
    // Pairs of sorts made and boxes then shown. At five points a sort, the third box comes at 30
    // points and the fourth at 65, and after 60 sorts there are still four.
    for (const auto& [sorts, boxes] : {std::pair{5, 2}, {6, 3}, {12, 3}, {13, 4}, {60, 4}}) {
        playToScore(5 * sorts, 0.1);
        EXPECT_EQ(shownBoxes(), boxes) << sorts;
    }
    EXPECT_FALSE(heard("MiniGames/Sounds/Sort/wrong.mp3"));
    EXPECT_LE(findAll<ParticleSystem>().size(), 5u) << "the stars are reused";
}

TEST_F(RulesOfPlay, TheSquirrelIgnoresATapInMidJump) {
    startPlaying({.screen = "ladder"});
    gamer.play();
    // Taps to the left and to the right come before the first jump is over. One jump sound and
    // five points show that neither was taken up.
    player.tap({100, 400});
    player.tap({540, 400});
    player.wait(1);
    EXPECT_EQ(timesHeard("MiniGames/Sounds/Frog/jump.mp3"), 1);
    EXPECT_EQ(score(), 5);
}

TEST_F(RulesOfPlay, TheThirtiethJumpBringsABellThatBuysTime) {
    startPlaying({.screen = "frogjump"});
    const double began = Engine::get().getTime();
    // After 32 jumps, or 160 points, the bell has not been caught; the next jump catches it.
    playToScore(5 * 32);
    EXPECT_FALSE(heard("MiniGames/Sounds/Superman/clock.mp3"));
    playToScore(5 * 33);
    const std::string gain = findFirst<BitmapLabel>()->getText();
    EXPECT_THAT(gain, testing::AnyOf("+2", "+3", "+5"));
    // Jumping on to the fiftieth shows that no second bell follows.
    playToScore(5 * 50);
    EXPECT_EQ(timesHeard("MiniGames/Sounds/Superman/clock.mp3"), 1);
    timeThePopup();
    // The label's sign is part of the number for stoi, so "+3" gives 3 and the game must last 45 +
    // 3 = 48 seconds.
    EXPECT_NEAR(Engine::get().getTime() - began, 45 + std::stoi(gain), 0.05);
}

TEST_F(RulesOfPlay, ARoadblockCostsAboutFourSecondsAtHalfSpeed) {
    startPlaying({.screen = "racing"});
    // Nobody steers, so the car runs into a roadblock by itself.
    ASSERT_TRUE(player.waitUntil([&] { return heard("MiniGames/Sounds/Racing/hit.mp3"); }, 5));
    ASSERT_TRUE(gamer.playUntil([] { return secondsLeft() == 35; }));
    // Full speed brings ten points a second, as the last check shows. Ten seconds would give 100,
    // and about four of them at half speed cost 20, which leaves 80 with a leeway of five either
    // way.
    EXPECT_THAT(score(), testing::AllOf(testing::Ge(75), testing::Le(85)));
    const int slowed = score();
    ASSERT_TRUE(gamer.playUntil([] { return secondsLeft() == 33; }));
    EXPECT_EQ(score(), slowed + 20);
}

TEST_F(RulesOfPlay, AFlipThatOutlivesItsGridCountsForNothing) {
    startPlaying({.screen = "unification"});
    const auto tapFirst = [&](int tag) {
        const auto items = findTagged<Sprite>(tag);
        // Picks the first item at rest, as one with actions is still turning. At least one such
        // item must exist.
        player.tap((*std::ranges::find_if_not(items, &Node::hasActions))->getWorldBox().center());
    };
    // The last B turns into an A, and before it has landed an A starts to turn into a B.
    while (findTagged<Sprite>(Unification::KIND_B).size() > 1) tapFirst(Unification::KIND_B);
    tapFirst(Unification::KIND_B);
    tapFirst(Unification::KIND_A);
    player.wait(1);
    EXPECT_EQ(score(), 10);

    // Counts that were off would solve the next grids too early, or never.
    for (const int unwanted : {Unification::KIND_B, Unification::KIND_A}) {
        const int before = score();
        // The number is taken before the first tap, because each flip changes what would be found.
        // The score may move only after the last one.
        for (auto left = findTagged<Sprite>(unwanted).size(); left > 0; --left) {
            EXPECT_EQ(score(), before);
            tapFirst(unwanted);
            // Lets the flip land before the next tap.
            player.wait(0.7);
        }
        EXPECT_EQ(score(), before + 10);
    }
}

}  // namespace
