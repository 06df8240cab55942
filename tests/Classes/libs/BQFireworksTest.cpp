/*
 * Writes a small sheet of twelve frames, then follows how many children of the finish fireworks
 * are visible over time, and checks that they can be created without loadFinish as long as the
 * sheet exists.
 */
#include <algorithm>

#include "Classes/libs/kfr_extends/BQFireworks.h"
#include "engine/assets/FrameCache.h"
#include "engine/core/Text.h"
#include "tests/support/EngineTest.h"

using namespace vx;
using namespaceBQ::BQFireworks;

class Fireworks : public EngineTest {
protected:
    void writeSheet() {
        std::string list;
        // Numbers are padded to three digits, so n = 12 gives Z_F_012.png; the comma precedes all
        // entries but the first to keep the JSON valid.
        for (int n = 1; n <= 12; ++n)
            list += format(R"(%s"Z_F_%03d.png": {"rect": [0, 0, 4, 4]})", n > 1 ? "," : "", n);
        writePicture("Levels/fireworks_1.png", 4, 4, WHITE);
        writeFile("Levels/fireworks_1.plist",
                  R"({"texture": "Levels/fireworks_1.png", "frames": {)" + list + "}}");
    }
};

TEST_F(Fireworks, SixBurstsComeAndGoInTurn) {
    writeSheet();
    BQFireworks::loadFinish();
    player.step();
    EXPECT_TRUE(frames().find("Z_F_012.png"));

    const Node* fireworks = add(BQFireworks::createFinish());
    // The waits add up, so the checks fall at 0.05, 0.35, 1.85, 2.07 and 2.12 seconds.
    const std::pair<double, int> TIMELINE[] = {{0.05, 1}, {0.3, 6}, {1.5, 5}, {0.22, 1}, {0.05, 0}};
    for (const auto& [seconds, showing] : TIMELINE) {
        player.wait(seconds);
        EXPECT_EQ(std::ranges::count_if(fireworks->getChildren(), &Node::isVisible), showing);
    }
}

TEST_F(Fireworks, DoNotDependOnTheBackgroundLoad) {
    EXPECT_EQ(BQFireworks::createFinish(), nullptr);
    writeSheet();
    EXPECT_NE(BQFireworks::createFinish(), nullptr);
}
