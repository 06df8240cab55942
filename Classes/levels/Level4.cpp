/*
 * Moves each tooth from tool to tool by moving its rect: a tool can start on a tooth only while it
 * holds a rect under that tooth's name. sortTeeth hands out the first rects, and later steps take
 * away the used one and often give the tooth to the next tool. Taking and gluing a tooth both stop
 * for a pick from a list, with the tooth kept in colouringTooth or gluedTooth until the pick
 * arrives. Blobs and jewels are children of bodyArmature, found again by the tooth's name plus an
 * ending.
 */
#include "Classes/levels/Level4.h"

#include <climits>

#include "Classes/app/NodeHelper.h"
#include "Classes/app/Sounds.h"
#include "Classes/levels/Motions.h"
#include "Classes/libs/kfr_extends/BQUtility.h"
#include "Classes/libs/runtimetool/tool_core/ToolManager.h"
#include "Classes/treatment/Particles.h"
#include "Classes/treatment/ToolSounds.h"
#include "engine/actions/Actions.h"
#include "engine/core/Text.h"

using namespace vx;

namespace {

constexpr ItemList::Plan COLOURS{"box_items_abs", "ScrollView", "toothchoose_%d.png", 7, 10};
constexpr ItemList::Plan JEWELS{"box_items_abs_deco", "DecoScrollView", "jewelry%d.png", 20, 20};

constexpr const char* WOMAN_SOUND = "Sounds/Public/woman.mp3";
constexpr const char* PLIERS_SOUND = "Sounds/Public/pliers.mp3";
constexpr const char* s_decorationVoices[] = {
    "Sounds/Voice/Amazing.mp3", "Sounds/Voice/Fantastic.mp3", "Sounds/Voice/Gorgeous.mp3",
    "Sounds/Voice/great.mp3"};

/// What belongs to a tooth is named after it, with one of these endings.
constexpr const char* STUMP = "_broken";
constexpr const char* BLOB = "_glue";
constexpr const char* JEWEL = "_deco";

/// Of what a tool's use picture carries: the forceps' tooth, and the UV light's glow.
constexpr int CARRIED_TAG = 1024;

// Cuts at the last underscore, so "mouth_tooth_3_broken" gives "mouth_tooth_3". The name must have
// an ending: "mouth_tooth_3" itself would become "mouth_tooth".
std::string toothOf(const std::string& regionName) {
    return regionName.substr(0, regionName.rfind('_'));
}

void carry(Node& picture, Node* carried, Vec2 position, int z) {
    if (!carried) return;
    carried->setPosition(position);
    picture.addChild(carried, z, CARRIED_TAG);
}

void growIn(Node& node, float seconds) {
    node.setScale(0);
    node.runAction(act::scaleTo(seconds, 1.0f));
}

}  // namespace

// With bindsTools off, initToolPage binds no armature to the tools; their rects come from handTo
// and showDecoration. The scraper, the fifth listed tool, is never passed to markDone in this
// level.
Level4::Level4()
    : PatientLevel(
          {.layout = "UI/level_4.ExportJson",
           .toolsFile = "Levels/Level4/level4_1_tools.csv",
           .trayOffset = 250,
           .traySpacing = 18,
           .listedTools = 5,
           .countedTools = 4,
           .bindsTools = false,
           .lastScene = true},
          {.number = 4, .background = "Levels/Level4/level4_bg.jpg", .stopsEffectsOnExit = false}) {
}

const ScreenFiles& Level4::getOwnFiles() const {
    static const ScreenFiles files = [] {
        ScreenFiles own{.sounds = {WOMAN_SOUND, PLIERS_SOUND}};
        own.sounds.insert(own.sounds.end(), std::begin(s_decorationVoices),
                          std::end(s_decorationVoices));
        return own;
    }();
    return files;
}

void Level4::initWidgets() {
    sortTeeth();
    initColorTooth();
    initDecoration();
}

void Level4::initColorTooth() {
    addItemList(colourList, COLOURS, [this](int colour) { showToothColor(colour); });
}

void Level4::initDecoration() {
    addItemList(decorationList, JEWELS, [this](int jewel) { showDecoration(jewel); });
}

// A broken tooth goes to the rongeur alone and reaches the forceps later, through pullStump. An
// unbroken one with a single display has no other colour to show and goes straight to the glue.
// The stump is looked up on the armature itself because getBone would log every tooth that is not
// broken.
void Level4::sortTeeth() {
    constexpr int TOOTH_COUNT = 16;
    for (int number = 1; bodyArmature && number <= TOOTH_COUNT; ++number) {
        const std::string tooth = format("mouth_tooth_%d", number);
        if (bodyArmature->getBone(tooth + STUMP)) {
            handTo(RONGEUR, tooth + STUMP);
        } else if (const Bone* bone = getBone(tooth)) {
            handTo(bone->getDisplayCount() == 1 ? GLUE : FORCEPS, tooth);
        }
    }
}

void Level4::handTo(ToolIndex index, const std::string& boneName) {
    if (BQTool* tool = getTool(index)) tool->addBoneRect(bodyArmature, boneName);
}

void Level4::onToolDown(BQTool* tool, const Vec2& point) {
    PatientLevel::onToolDown(tool, point);
    const std::string& kind = tool->getName();
    Sprite& picture = *tool->getUseSprite();
    // The carried child stays on the use picture between presses, so it is added only when absent.
    // takeTooth removes the forceps' tooth, and the next press brings a new one.
    const bool bare = !picture.getChildByTag(CARRIED_TAG);
    if (kind == "dentalforcep") {
        if (bare) carry(picture, Sprite::createWithFrameName("tooth_2_1.png"), {37, 138}, 0);
    } else if (kind == "uvlight") {
        if (bare)
            carry(picture, ParticleSystem::create("Levels/particles/uvdryer.plist"), {0, 162}, -1);
        AudioHelper::getInstance()->playLoopSound(PUMP_SOUND, 2.0f, INT_MAX);
    } else if (kind == "scraper") {
        dismissIndicator("");
    }
}

void Level4::enterRegion(const Region& region) {
    const std::string& kind = region.tool->getName();
    if (kind == "rongeur") return pullStump(region);
    if (kind == "dentalforcep") return takeTooth(region);
    if (kind == "glue") return glue(region);
    if (kind == "scraper") return scrapeJewel(region);
}

// The region is a blob that showDecoration registered by node, so it is found as a child of the
// armature and not through region.bone. Each move fades it a step further, and the work ends once
// fadeNode returns less than 1.
void Level4::moveInRegion(const Region& region) {
    constexpr float DRYING_PER_MOVE = 3;
    if (region.tool->getName() != "uvlight") return;
    if (fadeNode(bodyArmature->getChildByName(region.name), DRYING_PER_MOVE) >= 1) return;
    clearRegion(region);
    markDone(region.tool);
    hideToolTip();
    AudioHelper::getInstance()->stopLoopSound();
}

void Level4::pullStump(const Region& region) {
    constexpr Vec2 OFFSET{60, 0};
    constexpr Vec2 PIECE_OFFSET{-30, 20};
    handTo(FORCEPS, toothOf(region.name));
    beginWork(region);
    Sprite* copy =
        addWorkingCopy(region.tool, region.bounds.at({1, 1}) - getHalfReach(region.tool) + OFFSET);
    copy->runAction(act::after(0.5f, [] { playDirect(WOMAN_SOUND); }));
    wince();
    rock(*copy, 10, 3, [=, this] {
        playDirect(PLIERS_SOUND);
        endWork(copy, region.tool);
        dropPiece(NodeHelper::getNewDisplaySprite(region.bone), copy->getPosition() + PIECE_OFFSET);
        // The stump is hidden only after the falling piece has been made from the display it still
        // showed.
        setBoneDisplay(region.name, Bone::NO_DISPLAY);
        markDone(region.tool);
    });
}

// The end of the pain movement starts the calm one. The name check keeps the end of calm from
// starting it again.
void Level4::wince() {
    bodyArmature->play("pain", Armature::Loop::Once);
    bodyArmature->setMovementCallback([this](MovementEvent event, const std::string& movement) {
        if (event != MovementEvent::Start && movement == "pain")
            bodyArmature->play("calm", Armature::Loop::Once);
    });
}

// The tooth is stored before the list opens, because showToothColor ignores a pick without it. The
// forceps are marked done there and not here, so the celebration waits for the colour.
void Level4::takeTooth(const Region& region) {
    constexpr int TAKEN_DISPLAY = 1;
    onToolUp(region.tool, {});
    colouringTooth = region.bone;
    ToolManager::getInstance()->toolExitUse();
    setBoneDisplay(region.name, TAKEN_DISPLAY);
    if (Node* carried = region.tool->getUseSprite()->getChildByTag(CARRIED_TAG))
        carried->removeFromParent();
    handTo(GLUE, region.name);
    region.tool->removeBoneRect(region.name);
    askForItem(colourList);
}

// Colours count from 0: colour 0 sets display 1, which takeTooth already shows, and colour 3 sets
// display 4. The exchange clears the waiting tooth, so a further call does nothing until another
// one is taken.
void Level4::showToothColor(int colour) {
    if (!colouringTooth) return;
    std::exchange(colouringTooth, nullptr)->setDisplayIndex(colour + 1);
    markDone(getTool(FORCEPS));
}

void Level4::glue(const Region& region) {
    constexpr int BLOB_Z = 100;
    const Vec2 spot = getDisplayCenter(region);
    Sprite* copy = addWorkingCopy(region.tool, toLocal(spot));
    copy->setAnchor({0, 0.05f});
    setAllToolsEnable(false);
    // Two rocks take 1.4 seconds, so the blob, which grows for 1 second, is whole when the list
    // opens. The lambda holds its own copy of `region`, since the one passed in is a temporary of
    // onToolEnterRect.
    rock(*copy, 3, 2, [=, this] {
        endWork(copy, region.tool);
        askForItem(decorationList);
        gluedTooth = region.bone;
    });
    playDirect(SQUEEZE_SOUND);
    growIn(*stickOn("glue.png", region.name + BLOB, spot, BLOB_Z), 1.0f);
    beginWork(region);
}

// Only here does the UV light get the blob's rect, so the glue cannot be dried before its jewel is
// on. The jewel's rect bears the sprite's own name, from which scrapeJewel works out the tooth.
void Level4::showDecoration(int jewel) {
    constexpr int JEWEL_Z = 101;
    constexpr int LAST_VOICE = std::size(s_decorationVoices) - 1;
    if (!gluedTooth || !gluedTooth->getDisplayNode()) return;
    const std::string blobName = gluedTooth->getName() + BLOB;
    Sprite* sprite = stickOn(format("jewelry%d_u.png", jewel + 1), gluedTooth->getName() + JEWEL,
                             NodeHelper::getNodeCenterWorld(gluedTooth->getDisplayNode()), JEWEL_Z);
    if (BQTool* light = getTool(UV_LIGHT))
        light->addNodeRect(bodyArmature->getChildByName(blobName), blobName);
    if (BQTool* scraper = getTool(SCRAPER)) scraper->addNodeRect(sprite, sprite->getName());
    growIn(*sprite, 0.15f);
    playSound(s_decorationVoices[namespaceBQ::BQUtility::getRandNum(0, LAST_VOICE)]);
    markDone(getTool(GLUE), false);
}

Sprite* Level4::stickOn(const std::string& frameName, const std::string& spriteName,
                        Vec2 worldPoint, int z) {
    Sprite* sprite = Sprite::create();
    sprite->setFrameName(frameName);
    sprite->setName(spriteName);
    sprite->setPosition(bodyArmature->toLocal(worldPoint));
    bodyArmature->addChild(sprite, z);
    return sprite;
}

// From "mouth_tooth_5_deco" come the tooth "mouth_tooth_5" and its blob "mouth_tooth_5_glue". The
// tooth returns to the glue only if that blob is found. knockOff drops a copy, so the jewel itself
// is still to be removed at the end.
void Level4::scrapeJewel(const Region& region) {
    playDirect(SCRAPE_SOUND);
    auto* jewel = bodyArmature->find<Sprite>(region.name);
    knockOff(jewel, 0.35f);
    const std::string tooth = toothOf(region.name);
    if (Node* blob = bodyArmature->getChildByName(tooth + BLOB)) {
        // Scraping a blob off is not drying it.
        if (BQTool* light = getTool(UV_LIGHT)) light->dropBoneRect(blob->getName());
        // The tooth's next blob takes the name, perhaps while this one is still falling.
        blob->setName("");
        fall(*blob, 0.5f);
        handTo(GLUE, tooth);
    }
    clearRegion(region);
    if (jewel) jewel->removeFromParent();
}
