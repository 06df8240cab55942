/*
 * Pours the rinse in two halves that meet in showAlcohol: rinse puts up the cup and remembers the
 * bone, and the flavour comes from the list the first time and from flavourIndex afterwards.
 */
#include "Classes/levels/RinsingLevel.h"

#include "Classes/app/Sounds.h"
#include "Classes/levels/Motions.h"
#include "Classes/treatment/Particles.h"
#include "Classes/treatment/ToolSounds.h"
#include "engine/core/Text.h"

using namespace vx;

namespace {

constexpr ItemList::Plan FLAVOURS{"box_items_abs", "ScrollView", "alcohol_U_%d.png", 10, 10};

}  // namespace

void RinsingLevel::initAlcohol() {
    addItemList(flavourList, FLAVOURS, [this](int flavour) { showAlcohol(flavour); });
}

void RinsingLevel::rinse(const Region& region, Vec2 cupOffset) {
    rinseCup = addWorkingCopy(region.tool, region.bounds.at(anchor::TOP) + cupOffset);
    beginWork(region);
    rinseBone = region.bone;
    if (flavourIndex == NO_FLAVOUR) return askForItem(flavourList);
    showAlcohol(flavourIndex);
    playSound(PLACE_SOUND);
}

void RinsingLevel::showAlcohol(int flavour) {
    constexpr Vec2 NOZZLE{0, 217};
    constexpr float FADE_STEP = 20;
    flavourIndex = flavour;
    BQTool* tool = getTool(0);
    if (!rinseCup || !tool) return;
    const std::string frameName = format(FLAVOURS.framePattern, flavour + 1);
    // Flavour 0 gives "alcohol_U_1.png". The tool's own pictures change as well, so the next cup,
    // which is copied from the use picture, already has the chosen flavour.
    for (Sprite* picture : {rinseCup.get(), tool->getDefaultSprite(), tool->getUseSprite()})
        picture->setFrameName(frameName);
    tilt(*rinseCup);
    playDirect(RINSE_SOUND);
    addParticles("Levels/particles/spray.plist", *rinseCup, NOZZLE);
    // rinseBone is cleared as the fade starts, and rinseCup when it ends.
    wearAway(std::exchange(rinseBone, nullptr), FADE_STEP, [this, tool] {
        endWork(std::exchange(rinseCup, nullptr), tool);
        markDone(tool);
    });
}
