/*
 * Stacks layers whose back handlers append a letter to one shared string, which then shows who was
 * asked and in what order. A single press goes through the layers twice, so the expected strings
 * cover two rounds.
 */
#include "Classes/libs/kfr_extends/VNLayer.h"
#include "tests/support/EngineTest.h"

using namespace vx;

class BackKey : public EngineTest {
protected:
    VNLayer* addLayer(char letter, bool handles) {
        VNLayer* layer = add(create<VNLayer>());
        layer->setBackFunc([=, this] {
            asked += letter;
            return handles;
        });
        return layer;
    }

    std::string press() {
        player.pressBack();
        return std::exchange(asked, "");
    }

    std::string asked;
};

TEST_F(BackKey, GoesTwiceFromTheNewestLayerToTheFirstThatHandlesIt) {
    addLayer('a', true);
    VNLayer* middle = addLayer('b', true);
    VNLayer* newest = addLayer('c', false);
    EXPECT_EQ(press(), "cbcb");
    newest->removeFromParent();
    middle->setBackFunc(nullptr);
    EXPECT_EQ(press(), "aa");
}

TEST_F(BackKey, AHandlerKeepsItsStateBetweenCalls) {
    addLayer('a', true);
    // The handler accepts in the first round and declines in the second, so a is asked once.
    // Calling a fresh copy each time would reset first, and a would not be asked at all.
    addLayer('b', true)->setBackFunc(
        [first = true]() mutable { return std::exchange(first, false); });
    EXPECT_EQ(press(), "a");
}

TEST_F(BackKey, AHandlerMayRemoveLayers) {
    addLayer('a', true);
    VNLayer* middle = addLayer('b', true);
    VNLayer* newest = addLayer('c', false);
    // The handler clears itself while it runs and also removes the next layer in line, yet both
    // rounds must still reach a.
    newest->setBackFunc([=] {
        newest->setBackFunc(nullptr);
        newest->removeFromParent();
        middle->removeFromParent();
        return false;
    });
    EXPECT_EQ(press(), "aa");
}
