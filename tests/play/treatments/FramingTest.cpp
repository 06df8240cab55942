/*
 * Opens the list of flavours at each tooth and checks how it is framed: clear of the cup that
 * waits there, and with no bottle cut at the edge. All comparisons are made on boxes in world
 * coordinates, since the nodes have different parents.
 */
#include <tuple>

#include "engine/ui/ScrollView.h"
#include "tests/support/TreatmentTest.h"

using namespace vx;

namespace {

/// A first rinse on either tooth of every patient.
class FlavourList : public TreatmentTest,
                    public testing::WithParamInterface<std::tuple<int, const char*>> {};

/// The cup that waits at the tooth: a copy of the rinse's picture, outside the tool.
Node* waitingCup() {
    const BQTool& rinse = *Dentist::findTool("alcohol");
    for (Sprite* sprite : findAll<Sprite>()) {
        // The copy shares its frame with the tool's picture, so the frame alone cannot tell them
        // apart.
        if (sprite->getFrame() != rinse.getUseSprite()->getFrame() || !sprite->isVisibleInTree())
            continue;
        bool insideTheTool = false;
        // Walks from the sprite up to the root; meeting the rinse on the way means that the sprite
        // is the tool's own.
        for (const Node* up = sprite; up; up = up->getParent()) insideTheTool |= up == &rinse;
        if (!insideTheTool) return sprite;
    }
    return nullptr;
}

}  // namespace

TEST_P(FlavourList, OpensClearOfTheWaitingCupWithNoBottleCut) {
    const auto [model, tooth] = GetParam();
    enter(1, model);
    use("alcohol", tooth);
    player.wait(0.5);
    require(Dentist::isChooserOpen(), "no flavour was asked for");
    const Node* cup = waitingCup();
    require(cup, "no cup waits at the tooth");
    EXPECT_FALSE(node("box_items_abs").getWorldBox().intersects(cup->getWorldBox()));

    auto& list = dynamic_cast<ScrollView&>(node("ScrollView"));
    const Rect window = list.getWorldBox();
    int whole = 0;
    for (int number = 1; number <= 10; ++number) {
        const Rect item = list.find("items_" + std::to_string(number))->getWorldBox();
        // Half a unit of tolerance keeps rounding from counting as a cut.
        const bool inside =
            item.minX() >= window.minX() - 0.5f && item.maxX() <= window.maxX() + 0.5f;
        // Only the right edge counts, so a bottle hidden off the left fails as well.
        const bool outside = item.minX() >= window.maxX() - 0.5f;
        EXPECT_TRUE(inside || outside) << "bottle " << number << " is cut at the list's edge";
        whole += inside;
    }
    // Without this, a list with all its bottles outside the window would pass.
    EXPECT_GE(whole, 4);
}

INSTANTIATE_TEST_SUITE_P(EveryPatient, FlavourList,
                         testing::Combine(testing::Range(1, 6),
                                          testing::Values("germs_1", "germs_2")),
                         [](const auto& info) {
                             return "Model" + std::to_string(std::get<0>(info.param)) + "_" +
                                    std::get<1>(info.param);
                         });
