/*
 * Plays a picture story page by page and then fades to the waiting room. PAGES holds what differs
 * between the pages, while createLayer builds any of them from its entry. showCurrentLayer puts a
 * page up and starts playSound, which works through the page's timed steps and calls showNextLayer
 * after the last. The skip button calls showNextLayer too, so both ways share the same clean-up.
 * While one page is shown, the files of the next are loaded in the background.
 */
#include "Classes/clinic/StoryScene.h"

#include <array>
#include <map>

#include "Classes/app/AdapterScreen.h"
#include "Classes/app/EventHelper.h"
#include "Classes/app/HeldFiles.h"
#include "Classes/app/Screens.h"
#include "Classes/app/Sounds.h"
#include "Classes/clinic/WaitingRoomScene.h"
#include "Classes/libs/kfr_extends/SplashScreen.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/RigCache.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/ColorLayer.h"
#include "engine/ui/TextWidget.h"

using namespace vx;

namespace {

constexpr int PAGE_COUNT = 5;
constexpr int STEP_COUNT = 5;
constexpr float DARKENING_SECONDS = 1.0f;

/// A sound at some time after it is set off; none without a file.
struct Cue {
    float seconds = 0;
    const char* sound = nullptr;
};

// A stretch of a page's time, with a voice at its start if there is one. Steps left out of PAGES
// last 0 seconds and pass without a wait.
struct Step {
    float seconds = 0;
    const char* voice = nullptr;
};

struct Page {
    const char* caption = "";
    std::array<Step, STEP_COUNT> steps;
    bool hasBackground = true;
    /// Whether building it drops the rig of the page before.
    bool dropsPrevious = true;
    std::map<std::string, const char*> eventSounds = {};
    Cue cue = {};  ///< Counted from the start of its movement.
};

// The step times add up to how long a page stays: the first one lasts 4.5 + 2 + 2.5 = 9 seconds.
// The first page must not drop a previous rig, since there is no page before it.
const Page PAGES[PAGE_COUNT] = {
    {.caption = "In New York, there lived a group of superheroes.",
     .steps = {{{4.5f}, {2.0f}, {2.5f}}},
     .hasBackground = false,
     .dropsPrevious = false},
    {.caption = "You can find them anywhere when you need help.",
     .steps = {{{3.0f}}},
     .eventSounds = {{"1", "Sounds/Public/camera.mp3"}}},
    {.caption = "But they are just girls, they also can get hurt.",
     .steps = {{{7.0f}}},
     .eventSounds = {{"1", "Sounds/Story3/shoot.mp3"}, {"2", "Sounds/Story3/scream.mp3"}},
     .cue = {3.7f, "Sounds/Public/phone.mp3"}},
    {.caption = "At this time, a mystery doctor - named Doctor Pellin, will show up, take these "
                "superheroes to her secret hospital.",
     .steps = {{{2.0f}, {4.0f}}},
     .eventSounds = {{"1", "Sounds/Story4/footstep.mp3"}}},
    {.steps = {{{3.0f}}}, .dropsPrevious = false}};

// Pages count from 0 in the code and from 1 in the file names, so page 0 is story1/story_1.
std::string rigFile(int page) {
    return format("StoryScene/story%d/story_%d/story_%d.ExportJson", page + 1, page + 1, page + 1);
}

std::string backgroundFile(int page) {
    return format("StoryScene/story%d/story%d_bg.jpg", page + 1, page + 1);
}

// Empty for a page without a background, so that the loader is not asked for a picture the page
// does not use.
std::vector<std::string> backgroundsOf(int page) {
    if (!PAGES[page].hasBackground) return {};
    return {backgroundFile(page)};
}

/// The rig and the background of the page, decoded side by side.
void preloadPage(int page) {
    rigs().preload({rigFile(page)}, backgroundsOf(page));
}

void playIfAny(const char* sound) {
    if (sound) playSound(sound);
}

Armature* createFigures(int index) {
    constexpr float STILL_SECONDS = 1.5f;
    const Page& page = PAGES[index];
    Armature* figures = Armature::create(format("story_%d", index + 1));
    if (!figures) return nullptr;
    figures->setPosition(_G_GetDesignCenter());
    // Started and paused at once, the figures hold their opening pose until the first action below
    // resumes them.
    figures->playIndex(0, Armature::Loop::Once);
    figures->pauseMovement();
    // The second wait begins when the first is over. The third page's phone therefore rings 1.5 +
    // 3.7 = 5.2 seconds into this sequence. The lambdas may hold the page by reference because
    // PAGES lives as long as the program.
    figures->runAction(
        act::sequence({act::after(STILL_SECONDS, [figures] { figures->resumeMovement(); }),
                       act::after(page.cue.seconds, [&page] { playIfAny(page.cue.sound); })}));
    figures->setFrameCallback([&page](const std::string& event) {
        // Frame events without an entry stay silent; the check comes first because at would throw
        // for them.
        if (page.eventSounds.contains(event)) playSound(page.eventSounds.at(event));
    });
    return figures;
}

}  // namespace

StoryScene* StoryScene::create(ADS_TYPE) {
    return createWith<StoryScene>([](StoryScene& story) { return story.initAsync(); });
}

// createLayer drops only the rigs of the first three pages as the story moves on, and a skipped or
// abandoned story may leave others, so all of them are removed here.
StoryScene::~StoryScene() {
    for (int page = 0; page < PAGE_COUNT; ++page) rigs().remove(rigFile(page));
}

bool StoryScene::init() {
    if (!BQWidgetLayer::init()) return false;
    preloadPage(0);
    return commonInit();
}

bool StoryScene::initAsync() {
    SplashScreen* cover = SplashScreen::create();
    if (!BQWidgetLayer::init() || !cover) return false;
    cover->coverUntilLoaded(*this, [this] { commonInit(); });
    // The rig is enough, since the first page has no background.
    cover->loadArmatureFileAsync(rigFile(0));
    return true;
}

// Both ways of starting end here, with the first page's rig loaded. The widget tree has to come
// first, because turning to a page uses rootWidget and the caption.
bool StoryScene::commonInit() {
    if (!initWidget("UI/story.ExportJson")) return false;
    AudioHelper::getInstance()->stopMusic();
    showCurrentLayer(false);
    if (Widget* box = findUIChildByName("box_abs")) box->setVisible(false);
    playHomeMusic();
    EventHelper::sendEvent(EVENT_INTRO_PICTURES, 0);
    return true;
}

// Builds a new layer on each call, so it is called once per page. Past the last page it gives
// null.
Layer* StoryScene::geCurrentLayer() const {
    constexpr Layer* (*CREATORS[PAGE_COUNT])() = {createLayer1, createLayer2, createLayer3,
                                                  createLayer4, createLayer5};
    return pageIndex < PAGE_COUNT ? CREATORS[pageIndex]() : nullptr;
}

Layer* StoryScene::createLayer(int page) {
    constexpr int FIGURES_Z = 100;
    if (PAGES[page].dropsPrevious) rigs().remove(rigFile(page - 1));
    // Makes sure that the page's files are there even if the player skipped ahead before the
    // background loading was done. The first page was loaded by init or initAsync.
    if (page > 0) preloadPage(page);
    log("this is layer%d", page + 1);

    for (const auto& [event, sound] : PAGES[page].eventSounds) preloadSounds({sound});
    if (const char* cue = PAGES[page].cue.sound) preloadSounds({cue});

    Layer* layer = Layer::create();
    if (Sprite* picture =
            PAGES[page].hasBackground ? Sprite::create(backgroundFile(page)) : nullptr) {
        picture->setPosition(_G_GetDesignCenter());
        layer->addChild(picture);
    }
    layer->addChild(createFigures(page), FIGURES_Z);
    return layer;
}

void StoryScene::showCurrentLayer(bool fade) {
    // The new layer is built before the old one goes, and the old one stays in view until turnPage
    // removes it. With a fade, that happens when the screen is black.
    const WeakPtr<Layer> previous = std::exchange(currentLayer, geCurrentLayer());
    if (!currentLayer) return;
    // So that the next page need not decode its pictures, nor paint its caption, when it is
    // turned to.
    if (const int next = pageIndex + 1; next < PAGE_COUNT) {
        rigs().preloadAsync({rigFile(next)}, backgroundsOf(next), this, {});
        if (auto* text = findUIChildByName<TextWidget>("text"))
            text->prepareText(PAGES[next].caption);
    }
    addToContentLayer(currentLayer);
    const auto turnPage = [this, previous] {
        if (previous) previous->removeFromParent();
        currentLayer->setVisible(true);
        rootWidget->setEnabled(true);
        setTxt(PAGES[pageIndex].caption);
    };
    if (fade) {
        // Keeps the skip button from turning another page before this one has been put up;
        // turnPage enables it again.
        rootWidget->setEnabled(false);
        currentLayer->setVisible(false);
        fadeThroughBlack(turnPage);
    } else {
        turnPage();
    }
    // The steps begin when the screen is fully dark, so the second of fading in counts as part of
    // the page's time.
    playSound(fade ? DARKENING_SECONDS : 0);
}

// Runs the callback between the two fades, when the curtain is opaque. The whole takes 2 seconds,
// after which the curtain removes itself.
void StoryScene::fadeThroughBlack(std::function<void()> inTheDark) {
    constexpr int Z = 201;
    ColorLayer* curtain = ColorLayer::create({0, 0, 0, 0});
    addChild(curtain, Z);
    curtain->runAction(
        act::sequence({act::fadeIn(DARKENING_SECONDS), act::call(std::move(inTheDark)),
                       act::fadeOut(DARKENING_SECONDS), act::removeSelf()}));
}

// Plays the current step and calls itself for the next until all five are done. Only the first
// step of a page waits, for the darkening.
void StoryScene::playSound(float wait) {
    if (stepIndex >= STEP_COUNT) return showNextLayer(true);
    const Step step = PAGES[pageIndex].steps[stepIndex];
    const auto nextStep = [this] {
        ++stepIndex;
        playSound(0);
    };
    runAction(act::sequence(
        {act::after(wait, [step] { playIfAny(step.voice); }), act::after(step.seconds, nextStep)}));
}

void StoryScene::showNextLayer(bool fade) {
    AudioHelper::getInstance()->stopAllSound();
    // After a skip, the old page's steps are still pending; left running, they would advance
    // stepIndex on the new page.
    stopAllActions();
    stepIndex = 0;
    if (++pageIndex < PAGE_COUNT) return showCurrentLayer(fade);
    playHomeMusic();
    releaseUnusedFiles();
    WaitingRoomScene::fadeIn();
}

// An empty caption, as on the last page, hides the panel too.
void StoryScene::setTxt(const std::string& caption) {
    auto* text = findUIChildByName<TextWidget>("text");
    if (!text || !findUIChildByName("box_abs")) return;
    text->setText(caption);
    if (Widget* panel = findUIChildByName("caption_panel")) panel->setVisible(!caption.empty());
}

void StoryScene::uiButtonCallback(Widget* sender, TouchEvent event) {
    if (event == TouchEvent::Began) playButtonSound();
    if (event == TouchEvent::Ended && sender->getName() == "btn_skip") showNextLayer(true);
}
