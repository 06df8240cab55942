#pragma once

#include <gmock/gmock.h>

#include "engine/core/Signal.h"
#include "engine/scene/Stage.h"
#include "tests/support/EngineTest.h"
#include "tools/Driver.h"
#include "tools/SceneTree.h"

/// The real game with its baked resources. A test fails if an asset goes missing that it did not
/// take away itself.
class GameTest : public testing::Test {
protected:
    /// `start({.screen = "level1", .model = 3})`
    void start(DriveOptions options = {});
    /// Before `start`: the game gets resources of its own, which `takeAway` can thin out later.
    /// Gives their folder.
    std::filesystem::path useOwnResources();
    /// The game will not find this resource file or folder.
    void takeAway(const std::string& path);
    /// Before `start`: the game will find these bytes in that resource file.
    void replaceResource(const std::string& path, const std::string& bytes);
    /// The game will find `from` replaced by `to` throughout this text resource.
    void rewrite(const std::string& path, const std::string& from, const std::string& to);
    void TearDown() override;

    /// Steps until the running scene has settled, holds a `T` and no loading cover; returns the
    /// `T`. A screen that never comes ends the test.
    template <class T>
    T& waitFor(double mostSeconds = 30) {
        require(player.waitUntil([&] { return findFirst<T>() && isSettled(); }, mostSeconds),
                std::string("no ") + typeid(T).name() + " came");
        return *findFirst<T>();
    }

    /// The topmost visible node of that name, or null.
    static vx::Node* findVisible(const std::string& name);
    /// The same; when there is none the test ends.
    static vx::Node& node(const std::string& name);
    static std::string textOf(const std::string& name);
    /// Taps the middle of the node.
    void press(const std::string& name);
    /// Done, and done again, on a treated patient; steps until the fireworks of the treatment's end
    /// are there, and says whether they came.
    bool pressDoneForTheFireworks();

    /// How often this effect or track has started.
    int timesHeard(const std::string& file) const;
    bool heard(const std::string& file) const { return timesHeard(file) > 0; }

    /// Fails and ends the test, from any depth, unless the condition holds.
    static void require(bool condition, const std::string& complaint);

    LogCapture log;
    std::vector<std::string> sounds;
    Player player;

private:
    std::optional<TemporaryFolder> thinnedResources;
    vx::Subscription listening;

protected:
    std::optional<Driver> driver;
};
