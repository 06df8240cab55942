/*
 * Fills the sofas of the waiting room with patients and leads a tapped one through a picture story
 * into the treatment. A static table keeps each level's model and remaining seconds across visits,
 * and a static queue of models keeps the newcomers varied. Files come first, behind a cover or in
 * the time the old scene takes to fade, and only then does init build the layout, the sofas and
 * the patients. A patient whose remove callback fires is replaced at once, whereas a tap halts the
 * whole room until the story has been told and the level opens.
 */
#include "Classes/clinic/WaitingRoomScene.h"

#include <algorithm>
#include <array>
#include <map>

#include "Classes/app/AdapterScreen.h"
#include "Classes/app/EventHelper.h"
#include "Classes/app/Notifications.h"
#include "Classes/app/Progress.h"
#include "Classes/app/Screens.h"
#include "Classes/app/Sounds.h"
#include "Classes/clinic/HomeScene.h"
#include "Classes/clinic/LevelScene.h"
#include "Classes/libs/kfr_extends/BQUtility.h"
#include "Classes/libs/kfr_extends/SplashScreen.h"
#include "Classes/minigames/MiniGamesScene.h"
#include "engine/actions/Actions.h"
#include "engine/assets/FrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Text.h"
#include "engine/scene/Stage.h"
#include "engine/ui/TextWidget.h"

using namespace vx;
using namespace namespaceBQ;

namespace {

constexpr int LEVEL_COUNT = 4;
// One more than the sofas, so with four patients waiting there is still a model to follow. The
// columns of the voice-over table, the starting order and the patient pictures in getFiles all go
// by this count.
constexpr int MODEL_COUNT = 5;
// Also the mark of a newcomer: initPatient lets whoever has exactly this much time left walk in,
// and seats the others directly.
constexpr float WAITING_SECONDS = 15;
constexpr const char* BACKGROUND = "WaitingRoomScene/waitingRoom_bg.jpg";

struct Sofa {
    Vec2 offset;  ///< From the middle of the design box.
    int z;
    int patientZ;
};

// Levels 0 and 1 form the lower, nearer row, and their z of 10 and 12 lies above the 0 and 2 of
// the row behind. In both rows the patient has the higher z, so that he is drawn over his sofa.
constexpr Sofa SOFAS[LEVEL_COUNT] = {
    {{-160, -200}, 10, 12}, {{160, -200}, 10, 12}, {{-160, 100}, 0, 2}, {{160, 100}, 0, 2}};

constexpr const char* STORY_1 = "Levels/VoiceOver/story1.mp3";
constexpr const char* STORY_2_1 = "Levels/VoiceOver/story2_1.mp3";
constexpr const char* STORY_2_2 = "Levels/VoiceOver/story2_2.mp3";
constexpr const char* STORY_2_3 = "Levels/VoiceOver/story2_3.mp3";
constexpr const char* STORY_3 = "Levels/VoiceOver/story3.mp3";
constexpr const char* STORY_4_1 = "Levels/VoiceOver/story4_1.mp3";

/// By level and model.
constexpr const char* s_voiceOverTable[LEVEL_COUNT][MODEL_COUNT] = {
    {STORY_1, STORY_1, STORY_1, STORY_1, STORY_1},
    {STORY_2_1, STORY_2_1, STORY_2_2, STORY_2_2, STORY_2_3},
    {STORY_3, STORY_3, STORY_3, STORY_3, STORY_3},
    {STORY_4_1, STORY_4_1, STORY_4_1, STORY_4_1, STORY_4_1}};

/// From the start of each level's voice-over to its treatment.
constexpr float VOICE_OVER_SECONDS[LEVEL_COUNT] = {3, 4, 3, 4};

// Levels count from 0 and models from 1. A level without an entry reads as a default PersonInfo,
// whose model of -1 makes getPersonInfo look for somebody new.
std::map<int, PersonInfo> s_levelPersons;
/// Models are tried from the front, and go to the back once used.
std::array<int, MODEL_COUNT> s_modelOrder = {1, 2, 3, 4, 5};
// Set by a tap and kept until the next one, so it can still be read once the room is gone.
float s_currentTip = 0;

// Level 0 has the sofa "chair1". initPatient gives the name, and createPerson finds the sofa by
// it.
std::string sofaName(int level) {
    return format("chair%d", level + 1);
}

std::string rigName(int model) {
    return format("model_%d", model);
}

// Model 2 with ".png" gives "WaitingRoomScene/model_2/model_2.png".
std::string rigPath(int model, const char* extension) {
    return "WaitingRoomScene/" + rigName(model) + "/" + rigName(model) + extension;
}

// With 12 seconds left the tip is 0.1, with 7 it is 0.05, and with 4.9 there is none. Exactly 10
// and exactly 5 still earn the higher tip.
float tipFor(float secondsLeft) {
    if (secondsLeft >= 10) return 0.1f;
    return secondsLeft >= 5 ? 0.05f : 0;
}

}  // namespace

void WaitingRoomScene::updateLevelPerson(int level, int model, float leftTime) {
    s_levelPersons[level] = {model, leftTime};
}

float WaitingRoomScene::getCurrentTip() {
    return s_currentTip;
}

PersonInfo WaitingRoomScene::loadStoragePersonInfo(int level) {
    const auto entry = s_levelPersons.find(level);
    return entry == s_levelPersons.end() ? PersonInfo{} : entry->second;
}

bool WaitingRoomScene::checkModelInRoom(int model) {
    return std::ranges::any_of(s_levelPersons, [model](const auto& entry) {
        return entry.second.model == model && entry.second.leftTime > Person::NO_TIME;
    });
}

PersonInfo WaitingRoomScene::getPersonInfo(int level) {
    const PersonInfo stored = loadStoragePersonInfo(level);
    // A stored patient counts only with a real model and a time that is not below NO_TIME.
    // Otherwise the first model in the queue that the table does not show waiting comes in with
    // the full 15 seconds.
    if (stored.model >= 0 && stored.leftTime >= Person::NO_TIME) return stored;
    const auto free = std::ranges::find_if_not(s_modelOrder, checkModelInRoom);
    return free == s_modelOrder.end() ? stored : PersonInfo{*free, WAITING_SECONDS};
}

void WaitingRoomScene::updateModelOrder(int model) {
    // The other models keep their order: 1 2 3 4 5 with model 3 used becomes 1 2 4 5 3.
    std::ranges::stable_partition(s_modelOrder, [model](int other) { return other != model; });
}

WaitingRoomScene* WaitingRoomScene::create() {
    return createWith<WaitingRoomScene>([](auto& room) { return room.initAsync(); });
}

WaitingRoomScene* WaitingRoomScene::create(ADS_TYPE ads) {
    return createWith<WaitingRoomScene>([ads](auto& room) { return room.initAsync(ads); });
}

void WaitingRoomScene::fadeIn() {
    WaitingRoomScene* room = create();
    if (!room) room = createWith<WaitingRoomScene>([](auto& r) { return r.initWithoutCover(); });
    stage().replace(Scene::createWith(room), SCENE_FADE_SECONDS);
}

ScreenFiles WaitingRoomScene::getFiles() {
    // With the picture that its layout draws with, which the title had decoded.
    ScreenFiles files{.pictures = {BACKGROUND, "UI/Vexal_Ui0.png"},
                      .sheets = {{SHEET, SHEET_PICTURE}},
                      .sounds = {BUTTON_SOUND}};
    // Four patients come in one step, which has no time to decode their pictures as well.
    for (int model = 1; model <= MODEL_COUNT; ++model)
        files.pictures.push_back(rigPath(model, ".png"));
    return files;
}

bool WaitingRoomScene::initAsync() {
    return loadBehind(SplashScreen::create());
}

bool WaitingRoomScene::initAsync(ADS_TYPE ads) {
    return loadBehind(SplashScreen::create(ads));
}

bool WaitingRoomScene::loadBehind(SplashScreen* cover) {
    // The base class is named explicitly, as the plain init() would build the room before its
    // files are loaded.
    if (!BQWidgetLayer::init() || !cover) return false;
    cover->coverUntilLoaded(*this, [this] { init(); });
    cover->load(getFiles());
    // The room holds the same files itself, and enterLevel lets go of them.
    heldFiles.add(getFiles());
    return true;
}

bool WaitingRoomScene::initWithoutCover() {
    // Not before the old scene is gone: it may be a waiting room, whose patients fill the table.
    constexpr float AFTER_THE_FADE = SCENE_FADE_SECONDS + 0.1f;
    heldFiles.add(getFiles());
    runAction(act::after(AFTER_THE_FADE, [this] {
        // init creates sprites by frame name, so the sheet is registered first.
        frames().addSheet(SHEET);
        init();
    }));
    return BQWidgetLayer::init();
}

bool WaitingRoomScene::init() {
    if (!initWidget("UI/Map.ExportJson")) return false;
    setBackground(BACKGROUND);
    initUI();
    initPatient();
    // onEnter may have run before the layout existed, with no text to fill, so the coins are
    // written here as well.
    refreshUI();
    playHomeMusic();
    return true;
}

void WaitingRoomScene::initPatient() {
    constexpr float SECONDS_BETWEEN_ARRIVALS = 2;
    // The sofas are all placed before the patients, because createPerson looks for them by name. A
    // level whose sofa could not be made gets no patient.
    for (int level = 0; level < LEVEL_COUNT; ++level) {
        Sprite* sofa = Sprite::createWithFrameName("sofa.png");
        if (!sofa) continue;
        sofa->setPosition(_G_GetDesignCenter() + SOFAS[level].offset);
        sofa->setName(sofaName(level));
        addToContentLayer(sofa, SOFAS[level].z);
    }

    float delay = 0;
    for (int level = 0; level < LEVEL_COUNT; ++level) {
        const PersonInfo info = getPersonInfo(level);
        Person* person = createPerson(level, info.model, info.leftTime);
        if (!person) continue;
        // Somebody with part of the wait behind him sits already. Only those who walk in add to
        // the delay: four of them start at 0, 2, 4 and 6 seconds, two among seated patients at 0
        // and 2.
        if (info.leftTime != WAITING_SECONDS) {
            person->onSeat();
            continue;
        }
        person->runAction(act::after(delay, [person] { person->moveIn(0); }));
        delay += SECONDS_BETWEEN_ARRIVALS;
    }
}

Person* WaitingRoomScene::createPerson(int level, int model, float leftTime) {
    constexpr Vec2 SEAT_FROM_SOFA{0, 170};
    constexpr Vec2 WAY_OUT{350, 0};
    const Node* sofa = contentLayer->getChildByName(sofaName(level));
    // A null result leaves the seat empty. The range of the model matters later too, when
    // tellStory uses model - 1 as an index.
    if (!sofa || model < 1 || model > MODEL_COUNT || leftTime < 0) return nullptr;
    // The table does not know the newcomers of this visit yet, so it is the queue that keeps them
    // apart. On a first visit the levels get 1, 2, 3 and 4, and model 5 is next.
    updateModelOrder(model);

    Person* person = Person::create(rigPath(model, ".ExportJson"), rigName(model));
    if (!person) return nullptr;
    addToContentLayer(person, SOFAS[level].patientZ);
    person->setLevelIndex(level);
    person->setModelIndex(model);

    const Vec2 seat = sofa->getPosition() + SEAT_FROM_SOFA;
    // Patients come from the side on which their sofa stands. Level 1 has its sofa at (160, -200)
    // from the middle, its seat at (160, -30) and its way out at (510, -30); level 0 mirrors this
    // on the left.
    const Vec2 outside = BQUtility::isOddNumber(level) ? seat + WAY_OUT : seat - WAY_OUT;
    person->setPosition(outside);
    person->setLeavePoint(outside);
    person->setTargetPoint(seat);
    person->setTotalTime(WAITING_SECONDS);
    person->setLeftTime(leftTime);
    person->setClickCallback([this](Person* tapped) { onPersonClick(tapped); });
    person->setRemoveCallback([this](Person* gone) { onPersonRemove(gone); });
    // The list holds plain pointers, so onPersonRemove has to take out whoever leaves, or the next
    // tap would call a patient who is gone.
    patients.push_back(person);
    return person;
}

void WaitingRoomScene::onPersonRemove(Person* person) {
    const int level = person->getLevelIndex();
    // The table has to show the old patient as gone before getPersonInfo reads it for the same
    // seat.
    updateLevelPerson(level, person->getModelIndex(), Person::GONE);
    std::erase(patients, person);
    const PersonInfo next = getPersonInfo(level);
    if (Person* newcomer = createPerson(level, next.model, next.leftTime)) newcomer->moveIn(0);
}

void WaitingRoomScene::onPersonClick(Person* person) {
    // Everyone is halted, the tapped patient too, so that a second tap cannot start another story.
    for (Person* patient : patients) {
        patient->setClickEnable(false);
        patient->stop();
    }
    // The tip depends on the time left at the moment of the tap, so it is worked out before that
    // time is overwritten.
    s_currentTip = tipFor(person->getLeftTime());
    updateLevelPerson(person->getLevelIndex(), person->getModelIndex(), Person::GONE);
    person->setLeftTime(Person::GONE);

    Node* picture = addStoryPicture(person->getLevelIndex(), person->getModelIndex());
    person->standup([this, person, picture] { tellStory(person, picture); });
}

// Level 0 with model 3 loads "WaitingRoomScene/story/Level1/model3.jpg".
Node* WaitingRoomScene::addStoryPicture(int level, int model) {
    constexpr int Z = 100;
    Sprite* picture = Sprite::create();
    // It stays hidden while the patient stands up, time enough to decode the picture on a worker
    // instead of in the tap's step. Without its picture the story is still told, and nothing can
    // be touched meanwhile.
    textures().loadAsync(format("WaitingRoomScene/story/Level%d/model%d.jpg", level + 1, model),
                         picture, [picture](Texture* texture) {
                             if (texture) picture->setFrame(SpriteFrame::create(texture));
                         });
    addToUILayer(picture, Z);
    picture->setPosition(_G_GetDesignCenter());
    picture->setName(STORY_PICTURE);
    picture->setOpacity(0);
    picture->swallowTouches();
    return picture;
}

void WaitingRoomScene::tellStory(Person* person, Node* picture) {
    constexpr float FADE_SECONDS = 0.35f;
    constexpr float VOICE_OVER_DELAY = 1.0f;
    const int level = person->getLevelIndex();
    const int model = person->getModelIndex();
    // Levels count from 0 but models from 1, hence the minus one: level 1 with model 4 speaks
    // STORY_2_2. Both numbers are copied, so the lambda does not need the patient any more.
    const auto speak = [level, model] {
        EventHelper::sendEvent(EVENT_INTRO_PICTURES, 0);
        playSound(s_voiceOverTable[level][model - 1]);
    };
    // Requested a second before speak plays it, which leaves time for loading.
    preloadSounds({s_voiceOverTable[level][model - 1]});
    picture->runAction(act::fadeIn(FADE_SECONDS));
    // The two waits add up: level 0 opens 1 + 3 = 4 seconds after the picture starts to fade in,
    // level 1 after 1 + 4 = 5.
    runAction(act::sequence(
        {act::after(VOICE_OVER_DELAY, speak),
         act::after(VOICE_OVER_SECONDS[level], [=, this] { enterLevel(level, model); })}));
}

void WaitingRoomScene::enterLevel(int level, int model) {
    // The room is left, and what it does not show goes on the way into the treatment.
    heldFiles.clear();
    LevelScene::enterRoom(level, model);
}

void WaitingRoomScene::refreshUI() {
    if (auto* coinText = findUIChildByName<TextWidget>("text_coin"))
        coinText->setText(Progress::getCoinText());
}

void WaitingRoomScene::onEnter() {
    BQWidgetLayer::onEnter();
    coinsChanged = notifications().observe(REFREASH_UI, [this](const std::any&) { refreshUI(); });
    // Catches up with coins that changed while the room was off the stage and not subscribed.
    refreshUI();
    EventHelper::sendEvent(EVENT_RECEPTION, 0);
}

void WaitingRoomScene::onExit() {
    // Dropping the subscription ends the calls to refreshUI until the room is entered again.
    coinsChanged = {};
    BQWidgetLayer::onExit();
}

void WaitingRoomScene::uiButtonCallback(Widget* sender, TouchEvent event) {
    // The sound answers the press while the action waits for the release, so a cancelled touch
    // leads nowhere.
    if (event == TouchEvent::Began) playButtonSound();
    if (event != TouchEvent::Ended) return;

    const std::string& button = sender->getName();
    if (button == "btn_home") {
        // Home replaces the room, whereas the mini games are pushed on top and leave it in place
        // with its patients.
        stage().replace(HomeScene::createScene(ADS_CROSSPROMO), SCENE_FADE_SECONDS);
    } else if (button == "coin_add" || button == "btn_mini") {
        Scene* chooser = MiniGamesScene::createScene();
        if (chooser && button == "coin_add") pause();
        stage().push(chooser, SCENE_FADE_SECONDS);
    }
}
