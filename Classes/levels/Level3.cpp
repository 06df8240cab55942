/*
 * Runs the first stage of the molar surgery and opens the second on top of it. Rinse, scraper and
 * pump use inherited work, while the magnifier adds a Level3_2 to the same scene and waits for its
 * callback. Until then a working copy of the magnifier stays in place; afterwards this level takes
 * the tool handling back and marks the magnifier as done.
 */
#include "Classes/levels/Level3.h"

#include "Classes/levels/Level3_2.h"
#include "Classes/levels/Motions.h"
#include "Classes/libs/runtimetool/tool_core/ToolManager.h"
#include "engine/scene/Scene.h"

using namespace vx;

// The two further rigs serve Level3_2, which builds its magnifier and its tool tip from them and
// lists only sounds as its own files.
Level3::Level3()
    : RinsingLevel({.layout = "UI/level_1.ExportJson",
                    .toolsFile = "Levels/Level3/level3_1_tools.csv",
                    .trayOffset = 210,
                    .traySpacing = 30,
                    .listedTools = 4,
                    .countedTools = 4},
                   {.number = 3,
                    .background = "Levels/Level3/level3_bg.jpg",
                    .furtherRigFiles = {"Levels/Level3/magnifier/magnifier.ExportJson",
                                        "Levels/Level3/tool_tip_second/tool_tip_second.ExportJson"},
                    .endDelay = 2.0f}) {}

void Level3::enterRegion(const Region& region) {
    constexpr Vec2 CUP_OFFSET{80, -100};
    const std::string& kind = region.tool->getName();
    if (kind == "alcohol") return rinse(region, CUP_OFFSET);
    if (kind == "scraper") return scrape(region);
    if (kind == "pump") return pump(region, "tool4_pump.png", [this] { hideToolTip(); });
    if (kind == "magnifier") return magnify(region);
}

void Level3::magnify(const Region& region) {
    constexpr Vec2 OFFSET{80, -80};
    Sprite* lens = addWorkingCopy(region.tool, region.bounds.at(anchor::TOP) + OFFSET);
    beginWork(region);
    tilt(*lens);
    goTo3_2(lens);
}

void Level3::goTo3_2(Sprite* lens) {
    Level3_2* secondStage = Level3_2::create();
    if (!secondStage) return;
    // The RefPtr keeps the lens alive for as long as the second stage may still call back.
    secondStage->finishCallback = [this, lens = RefPtr(lens)](Level3_2* finishedStage) {
        onSecondStageFinished(finishedStage, lens);
    };
    getScene()->addChild(secondStage);
}

void Level3::onSecondStageFinished(Level3_2* secondStage, Sprite* lens) {
    // Has to match the magnifier's place in the order of the tools, counted from 0.
    constexpr int MAGNIFIER_INDEX = 2;
    secondStage->setVisible(false);
    if (BQTool* magnifier = getTool(MAGNIFIER_INDEX)) {
        endWork(lens, magnifier);
        // The sore molar is drawn over a healthy mouth.
        setBoneDisplay(magnifier->getBoneName(), Bone::NO_DISPLAY);
        markDone(magnifier);
    }
    hideToolTip();
    // The second stage has worked with tools of its own, so this level takes the manager back and
    // registers its own tools again.
    takeToolManager();
    for (Tool* tool : toolPageControl->getTools()) ToolManager::getInstance()->registerTool(tool);
    // Comes last, as the call arrives from the stage itself, which may be destroyed here.
    secondStage->removeFromParent();
}
