/*
 * Checks two ways of showing only part of a picture by reading back pixels: a movable lens that
 * can also report targets, and a layer that draws only inside its window.
 */
#include "Classes/libs/ClipLayer.h"
#include "Classes/libs/kfr_extends/BQFilter.h"
#include "tests/support/EngineTest.h"

using namespace vx;
using namespaceBQ::BQFilter;

class Lens : public EngineTest {
protected:
    Lens() {
        writePicture("lens.png", 40, 40, WHITE);
        writePicture("picture.png", 640, 960, WHITE);
        filter = add(BQFilter::createWithPath("lens.png", "picture.png"));
        filter->overlapCallback = [this](const std::string& name, const Rect&) {
            filter->removeCheckRect(name);
            found += name;
        };
    }

    BQFilter* filter;
    std::string found;
};

TEST_F(Lens, ShowsThePictureWhereItIsAndStopsAtTheEdge) {
    filter->move({1000, -100});
    EXPECT_EQ(pixelAt({620, 380}).r, 255);
    EXPECT_EQ(pixelAt({320, 480}).r, 0);

    filter->addFilterEffect(Sprite::create());
    // The lens already stands at the right edge, so only the 30 upwards takes effect, and the
    // effect sprite moves by that real distance.
    filter->move({50, 30});
    EXPECT_EQ(filter->getFilterEffect()->getPosition(), (Vec2{0, 30}));
}

TEST_F(Lens, ReportsATargetThatItLiesInWhileThatIsSwitchedOn) {
    filter->addCheckRect("tooth", {{400, 430}, {100, 100}});
    // The first rectangle under a name stays; this one covers the whole picture and would be found
    // too early.
    filter->addCheckRect("tooth", {{0, 0}, {640, 960}});
    filter->move({130, 0});
    filter->setOverlapEnable(true);
    // Starting from x = 320, the moves lead to 450, 410 and 420. At 410 the lens begins at 390,
    // left of the target's 400; at 420 it spans 400 to 440 and lies inside.
    filter->move({-40, 0});
    EXPECT_EQ(found, "");
    filter->move({10, 0});
    EXPECT_EQ(found, "tooth");
}

using Clipping = EngineTest;

TEST_F(Clipping, ALayerAndItsChildrenShowOnlyInTheScaledWindow) {
    add(ColorLayer::create(WHITE));
    ClipLayer* layer = add(ClipLayer::create({50, 50}, {0, 0}));
    layer->setScale(2);
    // The origin uses the unscaled size, 125 - 25 = 100, and the scale then makes the window 100
    // wide, so it spans 100 to 200 on both axes.
    layer->setCutOriginByAnchor({125, 125}, anchor::MIDDLE);
    EXPECT_NEAR(pixelAt({195, 195}).r, 255 - 160, 1);

    layer->addChild(ColorLayer::create(BLACK), -1);
    EXPECT_EQ(pixelAt({105, 105}).r, 0);
    EXPECT_EQ(pixelAt({95, 105}).r, 255);
    EXPECT_EQ(pixelAt({195, 205}).r, 255);
    layer->setClipEnable(false);
    EXPECT_EQ(pixelAt({195, 205}).r, 0);
}
