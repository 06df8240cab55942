/*
 * Sends text commands to a running game and checks the JSON that answers them, for good commands
 * as for bad ones. Each question passes through a pair of string streams, and its whole output is
 * parsed at once, so a command has to answer with exactly one JSON value.
 */
#include <nlohmann/json.hpp>

#include "tests/support/GameTest.h"
#include "tools/drive/DriveCommands.h"

using nlohmann::json;

namespace {

class Drive : public GameTest {
protected:
    Drive() { start({.size = {320, 600}}); }

    json ask(const std::string& command) {
        std::istringstream commands(command);
        std::stringstream answers;
        answerCommands(*driver, commands, answers);
        return json::parse(answers);
    }
};

}  // namespace

TEST_F(Drive, ShowsAndDescribesTheRunningScene) {
    EXPECT_EQ(ask("wait 3"), json::object());
    const json logo = ask("tree")["children"][0];
    EXPECT_EQ(logo["type"], "StudioLoadingLayer");
    // The world is 640 wide on a window of 320 x 600, a scale of 2, which makes it 1200 high. The
    // picture below is measured in window pixels and so is 600 high.
    EXPECT_EQ(logo["rect"], json({0, 0, 640, 1200}));

    const TemporaryFolder folder;
    // The name holds a space, so the command must not cut its path off there.
    const std::string file = folder.path() / "a shot.png";
    EXPECT_EQ(ask("shot " + file), json::object());
    const vx::Image shot = vx::Image::load(file).value();
    EXPECT_EQ(shot.height, 600);
    EXPECT_NE(shot.at(0, 0), vx::BLACK);
    EXPECT_EQ(ask("measure 0.1")["drawCallsMax"], 1);
}

TEST_F(Drive, AnswersBadCommandsWithAnErrorUntilTheGameHasEnded) {
    for (const char* command : {"dance", "wait", "wait -1", "down 1", "up 2", "shot /no/such/dir"})
        EXPECT_TRUE(ask(command).contains("error")) << command;
    vx::Engine::get().end();
    EXPECT_EQ(ask("tree"), json({{"ended", true}}));
}
