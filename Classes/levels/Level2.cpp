/*
 * Runs the decay repair, in which drilling opens the way for filling. A drilled cavity is handed
 * to the composite tool as a new region to work in. Each of the five cavities has a filling bone
 * with the same number, which is hidden at first and takes the cavity's place when it is filled.
 * The composite is done after the fifth filling.
 */
#include "Classes/levels/Level2.h"

#include "Classes/levels/Motions.h"
#include "Classes/treatment/ToolSounds.h"
#include "engine/actions/Actions.h"

using namespace vx;

namespace {

constexpr int CAVITY_COUNT = 5;
// Has to match the composite's place in the order of the tools, counted from 0, as drill fetches
// the tool by it.
constexpr int COMPOSITE_INDEX = 3;
/// With the digit that the name of its cavity ends in.
const std::string FILLING_BONE = "gaoyao_";

}  // namespace

Level2::Level2()
    : PatientLevel({.layout = "UI/level_common.ExportJson",
                    .toolsFile = "Levels/Level2/level2_1_tools.csv",
                    .trayOffset = 260,
                    .traySpacing = 30,
                    .listedTools = 5,
                    .countedTools = 5},
                   {.number = 2, .background = "Levels/Level2/level2_bg.jpg"}) {}

void Level2::initWidgets() {
    for (int number = 1; number <= CAVITY_COUNT; ++number)
        setBoneDisplay(FILLING_BONE + std::to_string(number), Bone::NO_DISPLAY);
}

void Level2::onToolDown(BQTool* tool, const Vec2& point) {
    PatientLevel::onToolDown(tool, point);
    // Before the first cavity is drilled, picking up the composite plays a spoken hint.
    if (tool->getName() == "composite" && !compositeReady)
        playDirect("Sounds/Voice/tryanothertool.mp3");
}

void Level2::enterRegion(const Region& region) {
    const std::string& kind = region.tool->getName();
    if (kind == "scraper") return scrape(region);
    if (kind == "pump") return pump(region, "tool5_pump.png");
    if (kind == "hhandpiece") return drill(region);
    if (kind == "composite") return fill(region);
    // Names that are not handled here are ignored, and what follows is for lhandpiece alone.
    if (kind != "lhandpiece") return;
    const Vec2 place = region.bounds.at(anchor::TOP) - getHalfReach(region.tool);
    polish(region, addWorkingSprite("tool2_lhandpiece_2.png", place));
}

void Level2::drill(const Region& region) {
    constexpr Vec2 LIFT{0, 20};
    constexpr float SHAKE_SECONDS = 0.02f;
    constexpr int DRILLED_DISPLAY = 1;
    Sprite* sprite = addWorkingSprite("tool3_hhandpiece_2.png",
                                      region.bounds.center() - getHalfReach(region.tool) + LIFT);
    vibrate(*sprite, SHAKE_SECONDS);
    beginWork(region);
    playDirect(WHIRR_SOUND);
    // The name is copied because the callback runs later, when the region reference may no longer
    // be valid.
    workUntilFaded(region, sprite, [this, cavity = region.name] {
        setBoneDisplay(cavity, DRILLED_DISPLAY);
        if (BQTool* composite = getTool(COMPOSITE_INDEX))
            composite->addBoneRect(bodyArmature, cavity);
        compositeReady = true;
    });
}

void Level2::fill(const Region& region) {
    constexpr Vec2 PRESS{-3, 0};
    Sprite* sprite = addWorkingSprite("tool4_composite_2.png", region.bounds.center());
    // Puts the tool's response point, instead of its middle, on the centre of the cavity.
    sprite->setAnchor(region.tool->getResponsePoint());
    // Three units to the left and back again, 0.8 seconds in all.
    sprite->runAction(act::sequence({act::moveBy(0.3f, PRESS), act::moveBy(0.5f, -PRESS)}));
    beginWork(region);

    // The last character links the two bones: a cavity whose name ends in 3 gets gaoyao_3. This
    // holds for numbers of one digit, which is enough for five cavities.
    Bone* filling = getBone(FILLING_BONE + region.name.back());
    if (filling) filling->setDisplayIndex(0);
    setBoneDisplay(region.name, Bone::NO_DISPLAY);
    playDirect(SQUEEZE_SOUND);
    wearAway(filling, WORK_FADE_STEP, [this, sprite, tool = region.tool] {
        endWork(sprite, tool);
        // The count rises when a filling is finished, not when it is begun, so the tool stays in
        // use until the fifth one is over.
        if (++fillCount == CAVITY_COUNT) markDone(tool);
    });
}
