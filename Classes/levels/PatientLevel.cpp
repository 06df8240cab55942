/*
 * Loads a patient's rig and room, builds the level from them and later leads it out to the map.
 * loadResourcesAsync works out the file names that initModel and the destructor rely on, so it has
 * to run first. While the level is played, the shared tool routines withdraw the tool, let a
 * sprite work until the bone has faded, and then mark the tool done. When an item list is open the
 * tools stay disabled until uiButtonCallback sees a pick.
 */
#include "Classes/levels/PatientLevel.h"

#include <algorithm>

#include "Classes/app/AdapterScreen.h"
#include "Classes/app/NodeHelper.h"
#include "Classes/app/Sounds.h"
#include "Classes/levels/Motions.h"
#include "Classes/libs/kfr_extends/BQFireworks.h"
#include "Classes/libs/kfr_extends/SplashScreen.h"
#include "Classes/treatment/Particles.h"
#include "Classes/treatment/ToolSounds.h"
#include "engine/actions/Actions.h"
#include "engine/armature/RigCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Text.h"

using namespace vx;

// Frees the rigs that loadResourcesAsync asked for. With keepsToolTipLoaded the tool tip's rig
// stays in the cache after the level has gone.
PatientLevel::~PatientLevel() {
    for (const std::string& file : getRigFiles()) {
        if (file != TOOL_TIP_FILE || !room.keepsToolTipLoaded) rigs().remove(file);
    }
}

std::vector<std::string> PatientLevel::getRigFiles() const {
    std::vector<std::string> files{armatureFile, TOOL_TIP_FILE};
    files.insert(files.end(), room.furtherRigFiles.begin(), room.furtherRigFiles.end());
    return files;
}

void PatientLevel::loadResourcesAsync() {
    const std::string folder = format("Levels/Level%d/", room.number);
    // In room 4, model 2 gives "level4_body_2" and the file
    // "Levels/Level4/level4_body_2/level4_body_2.ExportJson". Both names must be set before
    // getRigFiles is called, as it reads armatureFile.
    armatureName = format("level%d_body_%d", room.number, modelIndex);
    armatureFile = folder + armatureName + "/" + armatureName + ".ExportJson";
    for (const std::string& file : getRigFiles()) rigs().remove(file);

    TreatmentLevel::loadResourcesAsync();
    addImageAsync(room.background, {});
    addSheetAsync(folder + format("level%d_images1", room.number));
    for (const std::string& file : getRigFiles())
        addArmatureFileInfoAsync(file, this, &PatientLevel::loadAmartureFileEnd);
}

bool PatientLevel::init() {
    if (!build()) return false;
    initWidgets();
    AudioHelper::getInstance()->playMusic("Sounds/StartPage/careless-whistler.mp3", true);
    built = true;
    addCoverIfDue();
    return true;
}

void PatientLevel::initModel() {
    setBackground(room.background);
    bodyArmature = Armature::create(armatureName);
    // Without its rig the level still goes on, so code that can run without a patient has to test
    // bodyArmature.
    if (!bodyArmature) return;
    _G_SetPosition(bodyArmature, 320, 500, BORDER_DESIGN, BORDER_BOTTOM);
    addToContentLayer(bodyArmature);
    bodyArmature->play("calm");
}

void PatientLevel::onTransitionEnd() {
    TreatmentLevel::onTransitionEnd();
    coverDue = true;
    addCoverIfDue();
}

void PatientLevel::addCoverIfDue() {
    // init and onTransitionEnd may come in either order, and the later one adds the cover. `built`
    // is tested first so that a cover due too early stays due; the exchange then clears it, so it
    // is added once.
    if (!built || !std::exchange(coverDue, false)) return;
    SplashScreen::addAdCover(*uiLayer);
}

void PatientLevel::onExit() {
    if (room.stopsEffectsOnExit) AudioHelper::getInstance()->stopAllSound();
    TreatmentLevel::onExit();
}

void PatientLevel::addItemList(ItemList& list, const ItemList::Plan& listPlan,
                               ItemList::Apply onPick) {
    list.build(*this, listPlan, std::move(onPick));
    itemLists.push_back(&list);
}

void PatientLevel::askForItem(ItemList& list) {
    list.open();
    setAllToolsEnable(false);
}

// The first list that accepts the widget ends the search. The pick then enables the tools that
// askForItem disabled, and the base class does not see the event.
void PatientLevel::uiButtonCallback(Widget* sender, TouchEvent event) {
    const auto takesIt = [sender](ItemList* list) { return list->pick(sender); };
    if (event == TouchEvent::Ended && std::ranges::any_of(itemLists, takesIt))
        return setAllToolsEnable(true);
    TreatmentLevel::uiButtonCallback(sender, event);
}

// A null tool is ignored, so the result of getTool can be passed straight in.
void PatientLevel::markDone(BQTool* tool, bool praise) {
    if (tool && setToolDoneWithoutImage(tool, false, praise))
        playToolDoneEffectAtBoneName(bodyArmature, "gingival");
}

// The callback keeps the tool and not the region, which may be gone by the time the bone has
// faded. If the bone shows nothing, wearAway runs it at once.
void PatientLevel::workUntilFaded(const Region& region, Sprite* sprite, const Done& then) {
    wearAway(region.bone, WORK_FADE_STEP, [this, tool = region.tool, sprite, then] {
        endWork(sprite, tool);
        if (then) then();
        markDone(tool);
    });
}

void PatientLevel::clearRegion(const Region& region) {
    dismissIndicator(region.name);
    region.tool->removeBoneRect(region.name);
}

// The sprite itself is left as it was, for the caller to hide or remove. A null sprite is
// accepted, which scrape needs when the bone's display is not a sprite.
void PatientLevel::knockOff(const Sprite* sprite, float seconds) {
    constexpr int PIECE_Z = 50;
    Sprite* piece = sprite ? Sprite::createWithFrame(sprite->getFrame()) : nullptr;
    if (!piece) return;
    piece->setPosition(toLocal(NodeHelper::getNodeCenterWorld(sprite)));
    addToContentLayer(piece, PIECE_Z);
    fall(*piece, seconds);
}

void PatientLevel::scrape(const Region& region) {
    constexpr float FALL_SECONDS = 0.75f;
    playDirect(SCRAPE_SOUND);
    if (region.bone) {
        // The copy has to be taken while the bone still has its display, so this comes before
        // NO_DISPLAY.
        knockOff(dynamic_cast<Sprite*>(region.bone->getDisplayNode()), FALL_SECONDS);
        region.bone->setDisplayIndex(Bone::NO_DISPLAY);
    }
    clearRegion(region);
    markDone(region.tool);
}

void PatientLevel::pump(const Region& region, const std::string& frameName, const Done& then) {
    constexpr Vec2 OFFSET{-18, -110};
    Sprite* sprite = addWorkingSprite(frameName, region.bounds.at(anchor::TOP) + OFFSET);
    sprite->setAnchor({0.1f, 0.8f});
    beginWork(region);
    playDirect(PUMP_SOUND);
    workUntilFaded(region, sprite, then);
}

void PatientLevel::polish(const Region& region, Sprite* sprite) {
    vibrate(*sprite);
    beginWork(region);
    playDirect(WHIRR_SOUND);
    addBurst("Levels/particles/calculus.plist", *sprite, getDisplayCenter(region), -1);
    workUntilFaded(region, sprite);
}

void PatientLevel::backToMapScene() {
    sendExitEvent();
    runAction(act::after(room.endDelay, [this] { playEnding(); }));
}

// An unfinished game leaves after a quiet 0.6 seconds. A finished one plays the calm movement
// once, so that it has an end, and leaves when that end is reported.
void PatientLevel::playEnding() {
    constexpr float QUIET_END_SECONDS = 0.6f;
    constexpr int FIREWORKS_Z = 100;
    const auto leave = [this] { CustomLevelLayer::backToMapScene(); };
    if (!isGameFinish()) return runAction(act::after(QUIET_END_SECONDS, leave));

    sendFinishEvent();
    if (bodyArmature) bodyArmature->play("calm", Armature::Loop::Once);
    addChild(namespaceBQ::BQFireworks::createFinish(), FIREWORKS_Z);
    playSound(LEVEL_DONE_SOUND);
    // Without the movement there is no end of it to wait for.
    if (!bodyArmature || bodyArmature->getMovement() != "calm")
        return runAction(act::after(QUIET_END_SECONDS, leave));
    bodyArmature->setMovementCallback([leave](MovementEvent event, const std::string&) {
        if (event != MovementEvent::Start) leave();
    });
}
