/*
 * Starts the real game through a driver, records the sounds it starts and lets a test change a
 * private copy of its resources. The copy is made once, when first needed, and start hands it to
 * the game only if it exists by then. Lookups by name and changes to resources go through require,
 * which throws and so ends the test from any depth.
 */
#include "tests/support/GameTest.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "Classes/libs/kfr_extends/BQFireworks.h"
#include "engine/audio/Audio.h"
#include "host/Folders.h"

using namespace vx;
namespace fs = std::filesystem;

void GameTest::start(DriveOptions options) {
    if (thinnedResources) options.resourceFolder = thinnedResources->path();
    // Connected before the driver is built, so that sounds started while the game comes up are
    // counted too.
    listening =
        audio().started.connect([this](const std::string& file) { sounds.push_back(file); });
    driver.emplace(options);
}

fs::path GameTest::useOwnResources() {
    if (!thinnedResources)
        fs::copy(findResourceFolder(), thinnedResources.emplace().path(),
                 fs::copy_options::recursive);
    return thinnedResources->path();
}

void GameTest::takeAway(const std::string& path) {
    useOwnResources();
    // remove_all gives the number of entries it removed, so 0 means that the path names nothing,
    // and the test ends instead of passing with every resource in place.
    require(fs::remove_all(thinnedResources->path() / path) > 0, path + " is not a resource");
}

void GameTest::replaceResource(const std::string& path, const std::string& bytes) {
    // Removing the file first ends the test if the path is no resource; writing alone would
    // quietly add a new file.
    takeAway(path);
    std::ofstream(thinnedResources->path() / path, std::ios::binary) << bytes;
}

void GameTest::rewrite(const std::string& path, const std::string& from, const std::string& to) {
    useOwnResources();
    const fs::path file = thinnedResources->path() / path;
    std::string text;
    // Text holds no null character, so with this delimiter getline reads the whole file, line
    // breaks included.
    std::getline(std::ifstream(file), text, '\0');
    require(text.find(from) != text.npos, path + " has no " + from);
    // The search goes on behind the inserted text. Replacing "a" by "aa" would otherwise find its
    // own result again and never end.
    for (auto at = text.find(from); at != text.npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    replaceResource(path, text);
}

void GameTest::TearDown() {
    if (thinnedResources) return;
    EXPECT_THAT(log.missingAssets(), testing::IsEmpty());
}

Node* GameTest::findVisible(const std::string& name) {
    return findTopmost(name);
}

Node& GameTest::node(const std::string& name) {
    Node* found = findVisible(name);
    require(found, "nothing named " + name + " is visible");
    return *found;
}

std::string GameTest::textOf(const std::string& name) {
    return getTextOf(node(name)).value();
}

void GameTest::press(const std::string& name) {
    player.tap(node(name).getWorldBox().center());
}

bool GameTest::pressDoneForTheFireworks() {
    press("btn_done");
    press("btn_done");
    return player.waitUntil([] { return findFirst<namespaceBQ::BQFireworks>(); });
}

int GameTest::timesHeard(const std::string& file) const {
    return std::ranges::count(sounds, file);
}

void GameTest::require(bool condition, const std::string& complaint) {
    if (!condition) throw std::runtime_error(complaint);
}
