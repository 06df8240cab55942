#include "tools/Screens.h"

#include <algorithm>
#include <functional>

#include "engine/scene/Stage.h"

using namespace vx;

namespace {

struct Screen {
    std::string name;
    std::function<void(int model)> open;
};

const std::vector<Screen> SCREENS = {
    // PENDING: home, waiting-room, map, story

    // PENDING: level1 to level4

    // PENDING: chooser, mouse, ladder, superman, classify, frogjump, racing, unification, each
    // pushed
    // over the title screen so that the chooser's back button leads somewhere
    {"blank", [](int) { stage().replace(Scene::create()); }},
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
