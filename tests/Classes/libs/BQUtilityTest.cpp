/*
 * Covers the helpers of BQUtility, from seeded random numbers and shuffling to file search and
 * parabola points, along with the node pool. Seeding makes the random tests repeatable; the rest
 * run in the engine fixture because they need its resource folder, log or frame step.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "Classes/libs/kfr_extends/BQUtility.h"
#include "Classes/libs/kfr_extends/RecyclableNode.h"
#include "tests/support/EngineTest.h"

using namespace namespaceBQ;
using namespace vx;
using testing::UnorderedElementsAre;

TEST(Chance, WholeDrawsIncludeBothEndsAndFractionalOnesNeverTheLast) {
    BQUtility::seed(1);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) {
        drawn.insert({BQUtility::getRandNum(2), BQUtility::getRandNum(5, 6)});
        // nextafter gives the double directly above 1.0, so 1.0 is the only value in the range
        // once its upper end is excluded.
        EXPECT_EQ(BQUtility::getRandNum(1.0, std::nextafter(1.0, 2.0)), 1.0);
    }
    EXPECT_EQ(drawn, (std::set{0, 1, 2, 5, 6}));
}

TEST(Chance, ASeedRepeatsAShuffleThatLosesNothing) {
    const std::vector<int> sorted{1, 2, 3, 4, 5, 6, 7, 8};
    const auto shuffled = [&] {
        BQUtility::seed(7);
        std::vector<int> items = sorted;
        BQUtility::shuffleArray(items);
        return items;
    };
    EXPECT_EQ(shuffled(), shuffled());
    EXPECT_NE(shuffled(), sorted);
    EXPECT_THAT(shuffled(), testing::UnorderedElementsAreArray(sorted));
}

using Utility = EngineTest;

TEST_F(Utility, AFileEndingIsLiteralInAnyCase) {
    for (const char* name : {"a.png", "B.PNG", "axpng", "d.c++", "e.(", "sub.png/f.png"})
        writeFile(name, "");
    const auto list = [&](const std::string& ending) {
        std::vector<std::string> names;
        BQUtility::getFiles(resources.path(), ending, names);
        return names;
    };
    EXPECT_THAT(list(".png"), UnorderedElementsAre("a.png", "B.PNG"));
    EXPECT_THAT(list(".c++"), UnorderedElementsAre("d.c++"));
    EXPECT_THAT(list(".("), UnorderedElementsAre("e.("));
    // Read as a pattern, with dots matching any character, ".p.g" would accept "a.png"; taken
    // literally it matches nothing.
    EXPECT_THAT(list(".p.g"), UnorderedElementsAre());
}

TEST_F(Utility, AParabolaRunsThroughTheOriginAndItsVertex) {
    EXPECT_EQ(BQUtility::getParabolaPoint({2, 8}, 0), 0);
    // With its vertex at (2, 8) the curve is y = 8 - 2(x - 2)², so x = 3 gives 6.
    EXPECT_EQ(BQUtility::getParabolaPoint({2, 8}, 3), 6);
    EXPECT_EQ(BQUtility::getParabolaPoint({0, 8}, 3), 0);
    EXPECT_TRUE(log.has("error vertex"));
}

TEST_F(Utility, ThePoolOwnsItsNodesAndOffersTheOldest) {
    RecyclableNode<Node*> pool;
    const WeakPtr first = Node::create();
    const WeakPtr second = Node::create();
    pool.push(first);
    pool.push(second);
    // Only weak pointers are kept here, so nodes that are still alive after a step must be held by
    // the pool.
    player.step();
    for (const auto& node : {first, second}) {
        ASSERT_TRUE(node);
        EXPECT_EQ(pool.get(), node.get());
        EXPECT_FALSE(pool.pop());
        EXPECT_FALSE(node);
    }
    EXPECT_FALSE(pool.pop());
    EXPECT_EQ(pool.get(), nullptr);
}
