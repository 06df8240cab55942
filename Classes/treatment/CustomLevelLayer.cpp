// The way into a treatment, its loading and its life on stage.

#include "Classes/treatment/CustomLevelLayer.h"

#include <algorithm>

#include "Classes/app/AdapterScreen.h"
#include "Classes/app/AudioHelper.h"
#include "Classes/app/EventHelper.h"
#include "Classes/app/Notifications.h"
#include "Classes/app/Progress.h"
#include "Classes/app/Screens.h"
#include "Classes/app/VisibleRect.h"
#include "Classes/levels/Level1.h"
#include "Classes/levels/Level2.h"
#include "Classes/levels/Level3.h"
#include "Classes/levels/Level4.h"
#include "Classes/libs/kfr_extends/BQFireworks.h"
#include "Classes/libs/kfr_extends/CSVParse.h"
#include "Classes/libs/runtimetool/tool_core/ToolManager.h"
#include "engine/armature/RigCache.h"
#include "engine/assets/FrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Text.h"
#include "engine/scene/Stage.h"

using namespace vx;

namespace {

// These wrappers return the base pointer, so that one table can hold the creators of all four
// levels.
CustomLevelLayer* createLevel1(int model) {
    return Level1::create(model);
}

CustomLevelLayer* createLevel2(int model) {
    return Level2::create(model);
}

CustomLevelLayer* createLevel3(int model) {
    return Level3::create(model);
}

CustomLevelLayer* createLevel4(int model) {
    return Level4::create(model);
}

// Indexed by level, counting from 0. The clamp in `getLevelLayer` follows the length of this
// table.
constexpr CustomLevelLayer* (*s_levelCreators[])(int model) = {createLevel1, createLevel2,
                                                               createLevel3, createLevel4};

int s_currentLevelIndex = 0;
int s_currentModelIndex = 0;

// Row 0 is skipped and column 0 becomes the key, so table column 1 ends up at index 0 of the
// values. Of two rows with the same key the first stays. Without a table the map remains empty,
// and the next level constructed tries again.
void readLevelInfo() {
    const CSVParse* table = CSVParse::create("Levels/Level_info.csv");
    for (int row = 1; table && row < table->getRows(); ++row) {
        std::vector<std::string> values;
        for (int column = 1; column < table->getCols(); ++column)
            values.push_back(table->getData(row, column));
        CustomLevelLayer::LEVEL_INFO.emplace(table->getData(row, 0), std::move(values));
    }
}

}  // namespace

std::unordered_map<std::string, std::vector<std::string>> CustomLevelLayer::LEVEL_INFO;

CustomLevelLayer* CustomLevelLayer::getLevelLayer(int level, int model) {
    // Both indexes are stored before the creator runs, so code called while the level is built
    // already sees them. A request for level 7 is stored as 3, and one for -1 as 0.
    s_currentLevelIndex = std::clamp<int>(level, 0, std::size(s_levelCreators) - 1);
    s_currentModelIndex = model;
    return s_levelCreators[s_currentLevelIndex](model);
}

int CustomLevelLayer::getCurrentLevelIndex() {
    return s_currentLevelIndex;
}

int CustomLevelLayer::getCurrentModelIndex() {
    return s_currentModelIndex;
}

std::string CustomLevelLayer::getSceneKey(int scene) {
    return format("level%d_%d", s_currentLevelIndex + 1, scene + 1);
}

std::string CustomLevelLayer::getCoinOfToolNum(int scene, int column) {
    // `find` adds no entry for an unknown scene; that matters because the constructor takes an
    // empty map as not yet read.
    const auto entry = LEVEL_INFO.find(getSceneKey(scene));
    if (entry == LEVEL_INFO.end() || column < 0 || column >= std::ssize(entry->second)) return "0";
    return entry->second[column].empty() ? "0" : entry->second[column];
}

CustomLevelLayer::CustomLevelLayer() {
    if (LEVEL_INFO.empty()) readLevelInfo();
}

CustomLevelLayer::~CustomLevelLayer() {
    ToolManager::getInstance()->letGoOf(this);
}

bool CustomLevelLayer::initAsync(int model) {
    modelIndex = model;
    loadingSprite = Sprite::create(LOADING_PICTURE);
    // Nothing has been loaded or scheduled yet at this point, so a missing picture simply fails
    // the creation.
    if (!loadingSprite) return false;
    addChild(loadingSprite, LOADING_COVER_Z);
    loadingSprite->setPosition(VisibleRect::center());
    loadingSprite->setVisible(false);
    // Virtual, so a level's own loads are counted here too, before `update` first looks at the
    // count.
    loadResourcesAsync();
    scheduleUpdate();
    swallowTouches();
    return true;
}

void CustomLevelLayer::loadResourcesAsync() {
    for (const char* sheet : {"Levels/universal_images", "Levels/levels_images", "Levels/ui_tools"})
        addSheetAsync(sheet);
    // Held with the treatment's files, or the release as it opens would drop the frames before the
    // treatment's end shows them.
    heldFiles.add(namespaceBQ::BQFireworks::getFiles());
    namespaceBQ::BQFireworks::loadFinish();
}

void CustomLevelLayer::addImageAsync(const std::string& file, std::function<void(Texture*)> done) {
    // Named with the treatment's files, so that they are spared, set aside and restored with them.
    heldFiles.add({.pictures = {file}});
    // Raised before the request, so that a callback arriving at once would still find its load
    // counted.
    ++pendingLoadCount;
    textures().loadAsync(file, this, [this, done = std::move(done)](Texture* texture) {
        // `done` may start another counted load: the count then goes from 1 to 0 and back to 1
        // within this callback. `update` polls the count and is not triggered by the 0.
        loadImageEnd();
        if (done) done(texture);
    });
}

void CustomLevelLayer::addSheetAsync(const std::string& path) {
    heldFiles.add({.sheets = {{path + ".plist", path + ".png"}}});
    // The callback keeps its own copy of the file name, because `path` may be gone when the
    // picture arrives.
    addImageAsync(path + ".png",
                  [file = path + ".plist"](Texture* texture) { frames().addSheet(file, texture); });
}

// Nothing here lowers the count when the rig arrives. The selector has to do that, as
// `loadAmartureFileEnd` does, or `isLoadEnd` stays false and `init` is not reached.
void CustomLevelLayer::addArmatureFileInfoAsync(const std::string& file, CustomLevelLayer* target,
                                                void (CustomLevelLayer::*selector)(float)) {
    heldFiles.add({.rigs = {file}});
    ++pendingLoadCount;
    rigs().loadAsync(file, target, [target, selector] { (target->*selector)(1); });
}

void CustomLevelLayer::update(float) {
    if (!isLoadEnd() || !loadingSprite) return;
    // The pointer also marks that loading is still going on. It is null before `init` starts, so a
    // further update returns at the guard and `init` is not run twice from here.
    std::exchange(loadingSprite, nullptr)->removeFromParent();
    init();
    unscheduleUpdate();
}

bool CustomLevelLayer::initWithUI(const std::string& file) {
    constexpr int TOOLS_Z = 51;
    constexpr int INDICATORS_Z = 52;
    // The layout comes first, since `refreshUI` below looks for its coin label in it.
    if (!BaseGameLayer::initWithUI(file, false)) return false;
    // The tables join the held files before any of them is prepared ahead.
    for (const ScreenFiles* files : {&getToolFiles(), &getPopupFiles(), &getOwnFiles()})
        heldFiles.add(*files);
    prepareAhead();
    addChild(toolsLayer = Layer::create(), TOOLS_Z);
    addChild(indicatorLayer = Layer::create(), INDICATORS_Z);
    initToolTip("tool_tip");
    refreshUI();
    return true;
}

void CustomLevelLayer::prepareAhead() {
    // While the screen before is still held under the fade, the sounds and texts wait for the
    // release at its end, which prepares them with the rest of the held tables.
    if (stage().isChanging()) return getToolFiles().decodePicturesAhead(this, {});
    getToolFiles().decodeAhead(this, {});
    for (const ScreenFiles* files : {&getPopupFiles(), &getOwnFiles()}) files->prepareAhead();
}

void CustomLevelLayer::initToolTip(const std::string& rigName) {
    constexpr int TOOL_TIP_Z = 100;
    // The old card goes before the new one is known to exist, so a missing rig leaves no card and
    // a null `toolTip`.
    if (toolTip) toolTip->removeFromParent();
    toolTip = Armature::create(rigName);
    if (!toolTip) return;
    toolTip->setPosition(_G_GetDesignCenter());
    addToUILayer(toolTip, TOOL_TIP_Z);
    toolTip->play("appear");
    toolTip->stopMovement();
}

void CustomLevelLayer::refreshUI() {
    // The label is kept once found. Until then each call searches again, so calling this without a
    // label does no harm.
    if (!coinText) coinText = findUIChildByName<TextWidget>("text_coin");
    if (coinText) coinText->setText(Progress::getCoinText());
}

void CustomLevelLayer::onEnter() {
    BaseGameLayer::onEnter();
    // Again when the chooser closes over the treatment, since the chooser lets go of the sounds
    // that nothing plays, and of the texts painted ahead.
    prepareAhead();
    const auto observe = [this](const char* notification, void (CustomLevelLayer::*handler)()) {
        // The handlers capture `this`, so the subscriptions must not outlive the layer's time on
        // stage; `onExit` drops them, which also prevents doubled handlers after the next entry.
        observers.push_back(notifications().observe(
            notification, [this, handler](const std::any&) { (this->*handler)(); }));
    };
    observe(REFREASH_UI, &CustomLevelLayer::refreshUI);
    observe(APPLICATION_ENTER_BACKGROUND, &CustomLevelLayer::onEnterBackground);
    observe(APPLICATION_ENTER_FOREGROUND, &CustomLevelLayer::onEnterForeground);
    // Catches up with coins that changed while the layer was off stage and heard no notifications.
    refreshUI();
}

void CustomLevelLayer::onExit() {
    // Dropped first, so that no notification reaches the layer while the rest of the exit runs.
    observers.clear();
    // A use that was cut short has had no `onToolUp` to stop it.
    AudioHelper::getInstance()->stopLoopSound();
    BaseGameLayer::onExit();
}

// Going to the background is reported as leaving the level, and coming back as entering it, so the
// time away falls between an exit and an entry event.
void CustomLevelLayer::onEnterBackground() {
    EventHelper::sendEvent(EVENT_LEVEL_EXIT, s_currentLevelIndex);
}

void CustomLevelLayer::onEnterForeground() {
    EventHelper::sendEvent(EVENT_LEVEL_ENTRY, s_currentLevelIndex);
}
