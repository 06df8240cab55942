/*
 * Ties the name of each screen to a function that puts it on the stage. One table, `SCREENS`,
 * serves the list of names, the check of an option and the opening itself, so a new row is known
 * to all three. Openers share one signature, though only the levels and the map use the model.
 */
#include "tools/Screens.h"

#include <algorithm>
#include <functional>

#include "Classes/clinic/HomeScene.h"
#include "Classes/clinic/LevelScene.h"
#include "Classes/clinic/StoryScene.h"
#include "Classes/clinic/WaitingRoomScene.h"
#include "Classes/minigames/GameCreators.h"
#include "Classes/minigames/MiniGameLayer.h"
#include "Classes/minigames/MiniGamesScene.h"
#include "engine/scene/Stage.h"
#include "host/CommandLine.h"

using namespace vx;

namespace {

using Opener = std::function<void(int model)>;

struct Screen {
    std::string name;
    Opener open;
};

/// Pushed over the title screen, so that the chooser's back button leads somewhere.
Opener overTitle(std::function<Scene*()> build) {
    // The lambda keeps its own copy of `build`, as it stays in `SCREENS` long after this call has
    // returned. The title has to be in place before the push, or it would not lie beneath the new
    // scene.
    return [build](int) {
        stage().replace(HomeScene::createScene());
        stage().push(build());
    };
}

Opener tableGame(int index) {
    return overTitle([index] { return MiniGameLayer::createScene(index); });
}

// `create` runs only when the screen is opened, not when the table is built.
Opener otherGame(GameCreator create) {
    return overTitle([create] { return MiniGameLayer::createSceneFor(create()); });
}

// Built before `main`, so a row may only store functions and must not touch the stage yet. Names
// count levels from 1 but rooms count from 0: "level3" enters room 2.
const std::vector<Screen> SCREENS = {
    {"home", [](int) { stage().replace(HomeScene::createScene()); }},
    {"waiting-room", [](int) { stage().replace(WaitingRoomScene::createScene()); }},
    {"level1", [](int model) { LevelScene::enterRoom(0, model); }},
    {"level2", [](int model) { LevelScene::enterRoom(1, model); }},
    {"level3", [](int model) { LevelScene::enterRoom(2, model); }},
    {"level4", [](int model) { LevelScene::enterRoom(3, model); }},
    {"map", [](int model) { stage().replace(LevelScene::createScene(0, model)); }},
    {"story", [](int) { stage().replace(StoryScene::createScene()); }},
    {"chooser", overTitle(MiniGamesScene::createScene)},
    {"mouse", tableGame(0)},
    {"ladder", tableGame(1)},
    {"superman", tableGame(2)},
    {"classify", tableGame(3)},
    {"frogjump", otherGame(createFrogJumpLayer)},
    {"racing", otherGame(createRacingLayer)},
    {"unification", otherGame(createUnificationLayer)},
};

}  // namespace

std::vector<std::string> getScreenNames() {
    std::vector<std::string> names;
    std::ranges::transform(SCREENS, std::back_inserter(names), &Screen::name);
    return names;
}

// Hands the name back unchanged if the table has it. Otherwise the message lists every known name,
// in the order of the table.
std::string toScreenName(const std::string& name) {
    const std::vector<std::string> names = getScreenNames();
    if (std::ranges::count(names, name) > 0) return name;
    std::string message = "'" + name + "' is none of";
    for (const std::string& known : names) message += " " + known;
    throw StartError(message);
}

// True means that the name was known and its opener has run.
bool openScreen(const std::string& name, int model) {
    const auto screen = std::ranges::find(SCREENS, name, &Screen::name);
    if (screen == SCREENS.end()) return false;
    screen->open(model);
    return true;
}
