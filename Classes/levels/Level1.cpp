/*
 * Runs the teeth cleaning by sending a tool that reaches a region to its treatment, chosen by the
 * tool's name. Rinsing, scraping and pumping are inherited, while the polisher and the brush are
 * worked out here. The brush differs in its timing: it does nothing on entering a region and works
 * with the moves inside it, until the region's bone has faded.
 */
#include "Classes/levels/Level1.h"

#include "Classes/app/Sounds.h"
#include "Classes/treatment/Particles.h"
#include "engine/core/Log.h"

using namespace vx;

namespace {

constexpr const char* CLIPPERS_SOUND = "Sounds/Level1/large_metal_clippers.mp3";
constexpr const char* PLUNGER_SOUND = "Sounds/Level1/plunger_pop_1.mp3";
constexpr const char* SCRUBBER_SOUND = "Sounds/Public/scrubber.mp3";

}  // namespace

Level1::Level1()
    : RinsingLevel(
          {.layout = "UI/level_1.ExportJson",
           .toolsFile = "Levels/Level1/level1_1_tools.csv",
           .trayOffset = 220,
           .traySpacing = 30,
           .listedTools = 5,
           .countedTools = 5,
           .lastScene = true},
          {.number = 1, .background = "Levels/Level1/level1_bg1.jpg", .keepsToolTipLoaded = true}) {
}

// Built at the first call and kept for good, so the returned reference stays valid.
const ScreenFiles& Level1::getOwnFiles() const {
    static const ScreenFiles files{.sounds = {CLIPPERS_SOUND, PLUNGER_SOUND, SCRUBBER_SOUND}};
    return files;
}

void Level1::onToolDown(BQTool* tool, const Vec2& point) {
    const std::string& kind = tool->getName();
    if (kind == "syringe" || kind == "laser" || kind == "needle") playSound(CLIPPERS_SOUND);
    if (kind == "bb") playSound(PLUNGER_SOUND);
    RinsingLevel::onToolDown(tool, point);
}

void Level1::goTo1_2() {
    log("goTo1_2");
}

void Level1::enterRegion(const Region& region) {
    constexpr Vec2 CUP_OFFSET{50, -180};
    const std::string& kind = region.tool->getName();
    if (kind == "alcohol") return rinse(region, CUP_OFFSET);
    if (kind == "scraper") return scrape(region);
    if (kind == "pump") return pump(region, "tool5_pump.png");
    if (kind == "polisher") return usePolisher(region);
}

void Level1::moveInRegion(const Region& region) {
    if (region.tool->getName() == "brush") brush(region);
}

void Level1::usePolisher(const Region& region) {
    // The half reach is doubled to go with the bottom left anchor that the copy gets next.
    Sprite* copy =
        addWorkingCopy(region.tool, region.bounds.center() - getHalfReach(region.tool) * 2);
    copy->setAnchor(anchor::BOTTOM_LEFT);
    polish(region, copy);
}

void Level1::brush(const Region& region) {
    constexpr const char* FOAM = "particle";
    constexpr float FADE_PER_MOVE = 3;
    Sprite& picture = *region.tool->getUseSprite();
    // Looked up by name, so that the first move adds the foam and later moves reuse it.
    Node* foam = picture.getChildByName(FOAM);
    if (!foam) {
        // The foam is a child of the tool's picture and follows it, hence the local coordinates. A
        // z of -1 puts it behind the picture.
        foam = addParticles("Levels/particles/brush.plist", picture,
                            picture.toLocal(getDisplayCenter(region)), -1);
        if (foam) foam->setName(FOAM);
    }
    AudioHelper::getInstance()->playLoopSound(SCRUBBER_SOUND, 1.0f, 1);
    // Each move takes another 3 off the bone, and the region is finished only when less than 1 is
    // left.
    if (fadeBone(region.bone, FADE_PER_MOVE) >= 1) return;

    playParticlesAt("Levels/particles/changedone.plist", getDisplayCenter(region));
    clearRegion(region);
    // The cleaning goes on without the effect if it could not be made, so foam may be null here.
    if (foam) foam->removeFromParent();
    markDone(region.tool);
}
