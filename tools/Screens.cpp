#include "tools/Screens.h"

#include <algorithm>
#include <functional>

#include "Classes/clinic/HomeScene.h"
#include "Classes/clinic/LevelScene.h"
#include "Classes/clinic/StoryScene.h"
#include "Classes/clinic/WaitingRoomScene.h"
#include "engine/scene/Stage.h"

using namespace vx;

namespace {

struct Screen {
    std::string name;
    std::function<void(int model)> open;
};

const std::vector<Screen> SCREENS = {
    {"home", [](int) { stage().replace(HomeScene::createScene()); }},
    {"waiting-room", [](int) { stage().replace(WaitingRoomScene::createScene()); }},
    {"level1", [](int model) { LevelScene::enterRoom(0, model); }},
    {"level2", [](int model) { LevelScene::enterRoom(1, model); }},
    {"level3", [](int model) { LevelScene::enterRoom(2, model); }},
    {"level4", [](int model) { LevelScene::enterRoom(3, model); }},
    {"map", [](int model) { stage().replace(LevelScene::createScene(0, model)); }},
    {"story", [](int) { stage().replace(StoryScene::createScene()); }},

    // PENDING: chooser, mouse, ladder, superman, classify, frogjump, racing, unification, each
    // pushed
    // over the title screen so that the chooser's back button leads somewhere
};

}  // namespace

std::vector<std::string> getScreenNames() {
    std::vector<std::string> names;
    std::ranges::transform(SCREENS, std::back_inserter(names), &Screen::name);
    return names;
}

bool openScreen(const std::string& name, int model) {
    const auto screen = std::ranges::find(SCREENS, name, &Screen::name);
    if (screen == SCREENS.end()) return false;
    screen->open(model);
    return true;
}
