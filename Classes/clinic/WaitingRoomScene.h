#pragma once

#include <vector>

#include "Classes/app/HeldFiles.h"
#include "Classes/app/ScreenFiles.h"
#include "Classes/clinic/Person.h"
#include "Classes/libs/kfr_extends/BQWidgetLayer.h"
#include "Classes/services/AdEvent.h"
#include "engine/core/Signal.h"
#include "engine/scene/Scene.h"

class SplashScreen;

/// Who waits for one treatment.
struct PersonInfo {
    int model = -1;
    float leftTime = Person::GONE;
};

/// The waiting room: a sofa with a patient for each of the four treatments. A table that lasts as
/// long as the process remembers the patients between visits.
class WaitingRoomScene : public namespaceBQ::BQWidgetLayer {
public:
    static constexpr const char* SHEET_PICTURE = "WaitingRoomScene/waitingRoom_images.png";
    /// The name of the node that tells why a tapped patient has come.
    static constexpr const char* STORY_PICTURE = "storyPicture";
    static constexpr const char* SHEET = "WaitingRoomScene/waitingRoom_images.plist";

    static vx::Scene* createScene() { return vx::Scene::createWith(create()); }
    static WaitingRoomScene* create();
    /// These also show an ad on the loading cover.
    static vx::Scene* createScene(ADS_TYPE ads) { return vx::Scene::createWith(create(ads)); }
    static WaitingRoomScene* create(ADS_TYPE ads);

    /// Replaces the running scene with a new waiting room, through a fade. That room is built
    /// without a loading cover if need be, so that there is always a way back here.
    static void fadeIn();

    static void updateLevelPerson(int level, int model, float leftTime);
    /// The tip that the patient who was tapped last gives, as a fraction: more for a shorter wait.
    static float getCurrentTip();

    bool initAsync() override;
    bool initAsync(ADS_TYPE ads);
    /// Builds the room, once its files are loaded.
    bool init() override;

    void onEnter() override;
    void onExit() override;
    void uiButtonCallback(vx::Widget* sender, vx::TouchEvent event) override;
    void uiCheckboxCallback(vx::Widget*, vx::CheckEvent) override {}

private:
    static PersonInfo loadStoragePersonInfo(int level);
    /// Whether the table shows the model waiting. Patients of this visit are not in it yet.
    static bool checkModelInRoom(int model);
    /// The level's patient of the last visit, or else a new one.
    static PersonInfo getPersonInfo(int level);
    static void updateModelOrder(int model);

    static ScreenFiles getFiles();
    bool loadBehind(SplashScreen* cover);
    bool initWithoutCover();
    void initUI() {}
    void initPatient();
    Person* createPerson(int level, int model, float leftTime);
    void refreshUI();

    void onPersonClick(Person* person);
    void onPersonRemove(Person* person);
    vx::Node* addStoryPicture(int level, int model);
    void tellStory(Person* person, vx::Node* picture);
    void enterLevel(int level, int model);

    std::vector<Person*> patients;
    vx::Subscription coinsChanged;
    HeldFiles heldFiles;
};
