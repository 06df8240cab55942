/*
 * Runs the second stage of the molar surgery over a shaded Level3. The player drags the knife by
 * hand, whereas the other tools work by themselves once they reach a region: three sweep across
 * it, two pull out pieces and the needle sews three stitches. A finished step moves the magnified
 * view on, switches hint bones and turns the tray to the next page. After the last stitch has
 * faded, finishCallback tells the owner, which removes the stage.
 */
#include "Classes/levels/Level3_2.h"

#include "Classes/app/AdapterScreen.h"
#include "Classes/app/Sounds.h"
#include "Classes/levels/Motions.h"
#include "Classes/treatment/ToolSounds.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ColorLayer.h"

using namespace vx;
using namespaceBQ::BQTouchableSprite;

namespace {

/// The displays of a hint bone.
constexpr const char* SPLASH_SOUND = "Sounds/Level1/bloodSquirt.mp3";
constexpr const char* HARD_SQUIRT_SOUND = "Sounds/Level3/blood squirt - hard.mp3";
constexpr const char* SLIME_SOUND = "Sounds/Level1/squish_wetSlime3.mp3";
constexpr const char* SQUIRT_SOUND = "Sounds/Level3/Blood Squirt.mp3";
constexpr int HINT_OFF = 0;
constexpr int HINT_ON = 1;

}  // namespace

/// A tool that buzzes across its region in a straight line, and then switches a hint.
struct Level3_2::Sweep {
    std::string_view tool;
    // An offset from the place where addCopyOver puts the copy.
    Vec2 start;
    // Counted from the start: the separator begins at (-30, 0) and ends at (20, -50).
    Vec2 travel;
    const char* hintBone;
    int hintDisplay;
};

Level3_2::Level3_2()
    : TreatmentLevel({.layout = "UI/level_common.ExportJson",
                      .toolsFile = "Levels/Level3/level3_2_tools.csv",
                      .trayOffset = 0,
                      .traySpacing = 0,
                      .trayY = 210,
                      .listedTools = 7,
                      .countedTools = 7,
                      .sceneIndex = 1}) {}

const ScreenFiles& Level3_2::getOwnFiles() const {
    static const ScreenFiles files{
        .sounds = {SPLASH_SOUND, HARD_SQUIRT_SOUND, SLIME_SOUND, SQUIRT_SOUND}};
    return files;
}

void Level3_2::initModel() {
    ColorLayer* shade = ColorLayer::create({0, 0, 0, 80});
    // Keeps touches from reaching the first stage, which is still in the scene below.
    shade->swallowTouches();
    addToBgLayer(shade);
    magnifierArmature = Armature::create("magnifier");
    // The stage can be played without the rig, so the later uses of the magnifier and its view
    // check for null as well.
    if (magnifierArmature) {
        magnifierArmature->setPosition(_G_GetDesignCenter());
        addToContentLayer(magnifierArmature);
        magnifierArmature->play("Animation1");
    }
    initToolTip("tool_tip_second");
    magnifierView = getBone("magnifier_view");
}

void Level3_2::onTransitionEnd() {
    TreatmentLevel::onTransitionEnd();
    if (magnifierArmature) magnifierArmature->play("appear");
}

void Level3_2::enterRegion(const Region& region) {
    static constexpr Sweep SWEEPS[] = {
        {"separator", {-30, 0}, {50, -50}, "cut_tips_2", HINT_ON},
        {"slicer1", {-20, 40}, {70, -70}, "cut_tips_2", HINT_ON},
        {"slicer2", {25, 44}, {-50, -50}, "cut_tips_3", HINT_OFF},
    };
    const std::string& kind = region.tool->getName();
    if (kind == "knife") return placeKnife(region);
    if (kind == "jaw1") return pullCrown(region);
    if (kind == "jaw2") return pullRoot(region);
    if (kind == "needle") return stitch(region);
    // A tool that is in neither the list above nor the table does nothing.
    for (const Sweep& how : SWEEPS) {
        if (kind == how.tool) return sweep(region, how);
    }
}

void Level3_2::placeKnife(const Region& region) {
    constexpr Vec2 OFFSET{128, 128};
    playDirect(SPLASH_SOUND);
    const Vec2 top = region.bounds.at(anchor::TOP);
    // A separate sprite stands for the tool, because it gets touch handling of its own in
    // setKnifeEvent.
    BQTouchableSprite* knife = BQTouchableSprite::create();
    knife->setFrame(region.tool->getUseSprite()->getFrame());
    knife->setName(CUTTING_KNIFE);
    knife->setRotation(15);
    knife->setAnchor({0.9f, 0.9f});
    addWorkingSprite(knife, top + OFFSET);
    setKnifeEvent(knife);
    // With its region gone, the tool cannot place a second knife.
    region.tool->removeBoneRect(region.name);
    withdraw(region.tool);
    showIndicator(top, Direction::DownRight, "");
}

void Level3_2::setKnifeEvent(BQTouchableSprite* knife) {
    constexpr Vec2 SLOPE{1, -0.29f};
    constexpr float CUT_LENGTH = 210;
    // A touch that starts beside the knife is turned down and does not drag it.
    const auto grab = [knife](Touch& touch) {
        if (!knife->containsWorldPoint(touch.getLocation())) return false;
        playSound(HARD_SQUIRT_SOUND);
        return true;
    };
    knife->setTouchEnable(grab, [=, this](Touch& touch) {
        const float dx = touch.getDelta().x;
        // Only movement to the right counts. A stroke of 100 shifts the knife by (100, -29), and
        // the distance adds up over several strokes until it passes 210, so lifting the finger
        // loses nothing.
        if (dx < 0) return;
        knife->moveBy(SLOPE * dx);
        knifeDistance += dx;
        if (knifeDistance > CUT_LENGTH) finishCut(knife);
    });
}

void Level3_2::finishCut(BQTouchableSprite* knife) {
    dismissIndicator("");
    knife->setTouchDisable();
    knife->removeFromParent();
    advanceView();
    setBoneDisplay("knife_tips", HINT_OFF);
    setBoneDisplay("cut_tips_1", HINT_ON);
    // Index 0 is the knife tool, which placeKnife withdrew; it is shown again once the step is
    // accepted as done.
    if (BQTool* tool = getTool(0); tool && markStepDone(tool)) {
        tool->setVisible(true);
        knifeDistance = 0;
    }
    hideToolTip();
}

// The work ends when the region's bone has worn away, not when the three seconds of travel are
// over. The sweep and the tool are copied into the callback, which runs long after this call has
// returned.
void Level3_2::sweep(const Region& region, const Sweep& how) {
    constexpr float SWEEP_SECONDS = 3.0f;
    playDirect(WHIRR_SOUND);
    Sprite* copy = addCopyOver(region, how.start);
    copy->runAction(act::moveBy(SWEEP_SECONDS, how.travel));
    vibrate(*copy);
    beginWork(region);
    wearAway(region.bone, WORK_FADE_STEP, [this, how, copy, tool = region.tool] {
        advanceView();
        setBoneDisplay(how.hintBone, how.hintDisplay);
        endWork(copy, tool);
        markStepDone(tool);
    });
}

// Shared by both jaws. `then` runs last, after the view has moved on and the piece has been
// dropped. The frame name is kept as a bare pointer until the rocking ends, so it has to be a
// literal or live as long.
void Level3_2::pull(const Region& region, const char* pieceFrame, const Done& then) {
    constexpr Vec2 OFFSET{0, 120};
    constexpr Vec2 PIECE_OFFSET{30, -20};
    playDirect(SCRAPE_SOUND);
    withdraw(region.tool);
    hideToolTip();
    Sprite* copy = addCopyOver(region, OFFSET);
    copy->setRotation(90);
    rock(*copy, 10, 3, [=, this, tool = region.tool] {
        advanceView();
        endWork(copy, tool);
        dropPiece(Sprite::createWithFrameName(pieceFrame), copy->getPosition() + PIECE_OFFSET);
        then();
    });
}

void Level3_2::pullCrown(const Region& region) {
    // One pull is enough for the crown, so its region goes before the work starts.
    region.tool->removeBoneRect(region.name);
    pull(region, "broken_tooth_3.png", [this, tool = region.tool] {
        setBoneDisplay("cut_tips_3", HINT_ON);
        markStepDone(tool);
    });
}

void Level3_2::pullRoot(const Region& region) {
    constexpr int ROOT_COUNT = 2;
    // The region survives the first pull and goes as the second begins, since the count rises at
    // the start of a pull and not at its end.
    if (++jawPulls == ROOT_COUNT) region.tool->removeBoneRect(region.name);
    pull(region, "broken_tooth_1.png", [this, tool = region.tool] {
        // The hint for the needle waits until the jaw is accepted as done.
        if (markStepDone(tool)) setBoneDisplay("needle_tips", HINT_ON);
    });
}

void Level3_2::stitch(const Region& region) {
    constexpr Vec2 FIRST_STITCH{25, -20};
    constexpr Vec2 STITCH_PITCH{-10, 20};
    constexpr float SECONDS = 0.5f;
    playDirect(SLIME_SOUND);
    // The count rises only in finishStitch, so the three stitches start at offsets of (25, -20),
    // (15, 0) and (5, 20).
    Sprite* copy = addCopyOver(region, FIRST_STITCH + STITCH_PITCH * stitchCount);
    copy->setRotation(10);
    Action* swing = act::together({act::rotateBy(SECONDS, -90), act::moveBy(SECONDS, {10, 0})});
    copy->runAction(act::sequence({swing, act::call([this, copy, needle = region.tool] {
                                       endWork(copy, needle);
                                       finishStitch(needle);
                                   })}));
    withdraw(region.tool);
    hideToolTip();
    playSound(SQUIRT_SOUND);
}

void Level3_2::finishStitch(BQTool* needle) {
    constexpr int STITCHES = 3;
    constexpr float FADE_STEP = 20;
    // The number of stitches is also the display index of the bone, from 1 to 3.
    setBoneDisplay("needle", ++stitchCount);
    // The view moves on for the first stitch only; the later ones change just the needle bone.
    if (stitchCount == 1) advanceView();
    if (stitchCount != STITCHES) return;
    setBoneDisplay("needle_tips", HINT_OFF);
    needle->removeBoneRect(needle->getBoneName());
    needle->setEnable(false);
    wearAway(getBone("needle"), FADE_STEP, [this] {
        // The page turns first because the callback may remove this stage. The callback is called
        // through a copy, so that the function outlives the member it came from.
        turnPage();
        // A skip that has just been confirmed would be removed together with the stage.
        if (const auto callback = finishCallback; callback && !isEnding()) callback(this);
    });
}

// Places the copy by the top of the region, set back by half the tool's reach; the offset then
// adjusts it for the step at hand.
Sprite* Level3_2::addCopyOver(const Region& region, Vec2 offset) {
    return addWorkingCopy(region.tool,
                          region.bounds.at(anchor::TOP) - getHalfReach(region.tool) + offset);
}

// The step is relative, so an extra call would skip a picture. The cut, three sweeps, the crown,
// two roots and the first stitch make eight calls when each is done once.
void Level3_2::advanceView() {
    if (magnifierView) magnifierView->setDisplayIndex(magnifierView->getDisplayIndex() + 1);
}

// False leaves the page where it is, and finishCut and pullRoot then hold back what would follow.
bool Level3_2::markStepDone(BQTool* tool) {
    if (!setToolDoneWithoutImage(tool, true, true)) return false;
    turnPage();
    return true;
}

void Level3_2::turnPage() {
    toolPageControl->scrollToPage(toolPageControl->getCurPageIndex() + 1, true);
}
