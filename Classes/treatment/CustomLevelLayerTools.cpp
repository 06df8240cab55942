// A treatment's tools: holding them, counting those that are done, and the tray they lie on.

#include <algorithm>
#include <limits>

#include "Classes/app/AdapterScreen.h"
#include "Classes/app/NodeHelper.h"
#include "Classes/app/Sounds.h"
#include "Classes/app/VisibleRect.h"
#include "Classes/libs/kfr_extends/BQUtility.h"
#include "Classes/libs/runtimetool/tool_core/ToolManager.h"
#include "Classes/treatment/CustomLevelLayer.h"
#include "Classes/treatment/Particles.h"
#include "Classes/treatment/ToolSounds.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

using namespace vx;

namespace {

constexpr const char* TOOL_DONE_SOUND = "Sounds/Public/done.mp3";
// `setToolDoneWithoutImage` adapts to the length of this list, but `getToolFiles` names the
// entries one by one, so a new voice has to be added there too.
constexpr const char* s_toolDoneVoices[] = {"Sounds/Voice/goodjob.mp3", "Sounds/Voice/welldone.mp3",
                                            "Sounds/Voice/muchbetter.mp3"};

/// 0 for a type index that the mask has no room for.
std::uint32_t doneBit(int typeIndex) {
    // Indices 0 to 31 fit: 3 gives 8. The check also keeps the shift defined, as shifting by a
    // negative number or by 32 is not.
    const bool fits = typeIndex >= 0 && typeIndex < std::numeric_limits<std::uint32_t>::digits;
    return fits ? 1u << typeIndex : 0;
}

void addMarker(const char* file, Node& marked, int z) {
    if (ParticleSystem* marker = addParticles(file, marked, _G_GetCenterOfNode(&marked), z))
        marker->setName("particle_animation");
}

}  // namespace

// Shows how the tool in hand is used: its picture in the tip, and an arrow at each rect that it
// still has.
void CustomLevelLayer::onToolDown(BQTool* tool, const Vec2&) {
    // Ends a pulse from `setNodeScale`, which may have left the tool larger than it should be.
    tool->stopAction(PULSE_TAG);
    tool->setScale(1);
    log("getToolTypeIdx: %d", tool->getToolTypeIdx());
    if (toolTip) {
        toolTip->play("appear");
        if (Bone* picture = toolTip->getBone("tool_tip"))
            picture->setDisplayIndex(tool->getToolTypeIdx());
        // A tool with no rects left has nothing more to do, and gets display 1 instead of 0.
        if (Bone* mark = toolTip->getBone("done_label"))
            mark->setDisplayIndex(tool->getBoneRectCount() == 0 ? 1 : 0);
    }
    // Each arrow is named after its rect, so that it can be dismissed alone.
    for (const auto& [rectName, rect] : tool->getRects()) showIndicator(rect, rectName);
}

// Takes back what `onToolDown` has shown, along with any loop sound the tool has started.
void CustomLevelLayer::onToolUp(BQTool* tool, const Vec2&) {
    tool->stopAllActions();
    dismissIndicator("");
    AudioHelper::getInstance()->stopLoopSound();
    hideToolTip();
}

void CustomLevelLayer::hideToolTip() {
    if (toolTip) toolTip->play("disappear");
}

// Puts down the tool in hand, if there is one. The manager is shared, so it is left alone unless
// it hangs on this level. Sound and tip are ended as in `onToolUp`.
void CustomLevelLayer::interruptUse() {
    ToolManager* manager = ToolManager::getInstance();
    if (manager->getParent() != this || !manager->getCurrentTool()) return;
    manager->toolExitUse();
    AudioHelper::getInstance()->stopLoopSound();
    hideToolTip();
}

// The order of these calls is the order in which `switchTool` goes through the tools.
void CustomLevelLayer::initToolDelegate(BQTool* tool, int index) {
    toolList.emplace_back(tool);
    tool->setToolTypeIdx(index);
}

const ScreenFiles& CustomLevelLayer::getToolFiles() {
    // The pictures of the tools' particles, which would otherwise be decoded by the touch that
    // first starts each.
    static const ScreenFiles files{
        .pictures = {"Levels/particles/sparkle.png", "Levels/particles/star.png",
                     "Levels/particles/crumb.png", "Levels/particles/drop.png",
                     "Levels/particles/bubble.png", "Levels/particles/glow.png"},
        .sounds = {TOOL_DONE_SOUND, s_toolDoneVoices[0], s_toolDoneVoices[1], s_toolDoneVoices[2],
                   SCRAPE_SOUND, PUMP_SOUND, WHIRR_SOUND, SQUEEZE_SOUND, PLACE_SOUND, RINSE_SOUND,
                   ALL_DONE_SOUND, LEVEL_DONE_SOUND, POPUP_OPEN_SOUND, POPUP_CLOSE_SOUND,
                   BUTTON_SOUND}};
    return files;
}

// The default for a level that has no files of its own. The empty set is static because a
// reference to it is returned.
const ScreenFiles& CustomLevelLayer::getOwnFiles() const {
    static const ScreenFiles none;
    return none;
}

// Only real tools are counted. A tool, an item that is none and another tool get the indices 0, -1
// and 1. The first page stays visible and the others are hidden.
void CustomLevelLayer::initPageTools() {
    if (!toolPageControl) return;
    int counted = 0;
    for (Tool* each : toolPageControl->getTools()) {
        if (auto* tool = dynamic_cast<BQTool*>(each))
            initToolDelegate(tool, tool->getIsTool() ? counted++ : -1);
    }
    for (int page = 1; page < toolPageControl->getPageCount(); ++page)
        toolPageControl->getPages()[page]->setVisible(false);
}

// The first tool of that name, or null.
BQTool* CustomLevelLayer::getToolByName(const std::string& toolName) const {
    const auto found = std::ranges::find(toolList, toolName, &BQTool::getName);
    return found == toolList.end() ? nullptr : found->get();
}

// The tools leave the screen but stay in `toolList`, so `getToolByName` still finds them.
void CustomLevelLayer::clearTool() {
    for (BQTool* tool : toolList) tool->removeFromParent();
    currentToolIndex = 0;
}

// Goes through the page control, so it does not reach tools that are only in `toolList`.
void CustomLevelLayer::setAllToolsEnable(bool enable) {
    if (!toolPageControl) return;
    for (Tool* tool : toolPageControl->getTools()) tool->setEnable(enable);
}

// Moves on before it looks: from index 0, where `clearTool` leaves it, the next call enables the
// second tool. Past the last tool nothing happens.
void CustomLevelLayer::switchTool(bool showSelected) {
    constexpr int MARKER_Z = 40;
    if (++currentToolIndex >= std::ssize(toolList)) return;
    BQTool* tool = toolList[currentToolIndex];
    tool->setEnable(true);
    // Puts the selected look on the default sprite, without changing which sprite is shown.
    if (showSelected) tool->getDefaultSprite()->setFrame(tool->getSelectSprite()->getFrame());
    addMarker("Levels/particles/tool.plist", *tool, MARKER_Z);
    showToolAction(tool);
}

// Growing by 1.1 and then by 1 / 1.1 ends at the starting size, whatever that was, so the sprite
// keeps its own scale.
void CustomLevelLayer::showToolAction(BQTool* tool) {
    constexpr float SECONDS = 0.3f;
    constexpr float GROWTH = 1.1f;
    tool->getDefaultSprite()->runAction(
        act::forever(
            act::sequence({act::scaleBy(SECONDS, GROWTH), act::scaleBy(SECONDS, 1 / GROWTH)})),
        PULSE_TAG);
}

// False for an index that the mask has no room for, such as the -1 of an item that is not counted.
bool CustomLevelLayer::isToolDone(int typeIndex) const {
    return (doneMask & doneBit(typeIndex)) != 0;
}

// True when the completed count equals the record's bone count. Otherwise nothing changes. Each
// success adds to `doneToolCount`, so call it once per finished tool.
bool CustomLevelLayer::setToolDone(BQTool* tool) {
    const ToolBean* record = tool->getLogicData();
    if (!record || tool->getCompletedCount() != record->boneCount) return false;
    // The tool in hand may well be another one, when this one has been working by itself.
    interruptUse();
    dismissIndicator("");
    ++doneToolCount;
    return true;
}

// The usual end of a tool's work. `setToolDone` has to come first: it decides whether anything
// happens, and it raises the count that is compared below.
bool CustomLevelLayer::setToolDoneWithoutImage(BQTool* tool, bool next, bool praise) {
    if (!setToolDone(tool)) return false;
    if (next) switchTool(true);
    playSound(TOOL_DONE_SOUND);
    constexpr int LAST_VOICE = std::size(s_toolDoneVoices) - 1;
    if (praise) playSound(s_toolDoneVoices[namespaceBQ::BQUtility::getRandNum(0, LAST_VOICE)]);
    // An item with index -1 adds no bit here, though it has been counted in `doneToolCount`.
    doneMask |= doneBit(tool->getToolTypeIdx());
    markToolListButton();
    // With five tools, the fifth success brings up the button.
    if (getToolsNumber() == doneToolCount) showDoneButton();
    return true;
}

void CustomLevelLayer::markToolListButton() {
    Widget* button = findUIChildByName("icon_achievement");
    if (!button) return;
    // The four turns of the shake add up to 0 degrees, so the button ends as it began, after 0.4
    // seconds.
    const auto turn = [](float degrees) { return act::rotateBy(0.1f, degrees); };
    button->runAction(act::sequence({turn(-15), turn(15), turn(15), turn(-15)}));
    addMarker("Levels/particles/list.plist", *button, 0);
}

// Turns the skip button into the done button. The new name sends its touches to another branch of
// `uiButtonCallback`, and makes a second call here find nothing to change.
void CustomLevelLayer::showDoneButton() {
    auto* button = findUIChildByName<Button>("btn_skip");
    if (!button) return;
    button->setFrameName("studio_ui/level/btn_done.png");
    button->setName("btn_done");
    setNodeScale(button);
}

void CustomLevelLayer::playToolDoneEffectAtBoneName(Armature* armature,
                                                    const std::string& boneName) {
    const Bone* bone = armature ? armature->getBone(boneName) : nullptr;
    if (!bone) return;
    const Node* display = bone->getDisplayNode();
    // A bone without a display gives its own centre.
    playParticlesAt("Levels/particles/tooldone.plist",
                    NodeHelper::getNodeCenterWorld(display ? display : bone));
}

void CustomLevelLayer::playParticlesAt(const std::string& file, Vec2 worldPoint) {
    constexpr int PARTICLES_Z = 100;
    addBurst(file, *uiLayer, worldPoint, PARTICLES_Z);
}

void CustomLevelLayer::addNewScene(Node* node) {
    constexpr int NEW_SCENE_Z = 202;
    addChild(node, NEW_SCENE_Z);
}

void CustomLevelLayer::createTable() {
    addStandingPicture("pan.png", -30, 99);
}

// The plate's z is one above the pan's, so it is drawn in front.
void CustomLevelLayer::createTableAndPlate() {
    createTable();
    addStandingPicture("plate.png", 25, 100);
}

// `y` is the height of the picture's lower edge, as the anchor is at the bottom. With -30 the
// lowest part lies below the layer's origin.
void CustomLevelLayer::addStandingPicture(const std::string& frameName, float y, int z) {
    Sprite* picture = Sprite::createWithFrameName(frameName);
    if (!picture) return;
    picture->setAnchor(anchor::BOTTOM);
    picture->setPosition({VisibleRect::center().x, y});
    addToContentLayer(picture, z);
}
