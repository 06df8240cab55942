/*
 * Drives the game by lines of text. `answerCommands` reads a line, `Words` splits it and checks
 * its arguments, and `answer` either reports something or has `perform` pass the command to the
 * player or the driver. One player serves all the commands, so a touch can go down in one command
 * and move in a later one. A command that is wrong in itself gets an error as its answer, and the
 * reading goes on.
 */
#include "tools/drive/DriveCommands.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/render/Texture.h"
#include "engine/scene/Stage.h"
#include "tools/FrameMeter.h"
#include "tools/SceneTree.h"
#include "tools/players/Player.h"

using namespace vx;
using nlohmann::json;

namespace {

// Marks a mistake in the command itself. `answer` turns only this type into a reply, and any other
// exception leaves `answerCommands`.
struct BadCommand : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The words of one command. Each getter takes all that follow the command's name.
class Words {
public:
    // An empty line leaves the name empty, which `perform` reports as an unknown command.
    explicit Words(const std::string& line) : words(line) { words >> name; }

    void none() {
        if (std::string extra; words >> extra) throw BadCommand(name + ": too many arguments");
    }
    // Reads the number, then insists that nothing follows: "wait 5 6" is refused, not taken as 5.
    double seconds() {
        constexpr double A_DAY = 24 * 60 * 60;
        const double value = number(0, A_DAY);
        none();
        return value;
    }
    Vec2 point() {
        constexpr double FARTHEST = 100000;
        const auto x = static_cast<float>(number(-FARTHEST, FARTHEST));
        const auto y = static_cast<float>(number(-FARTHEST, FARTHEST));
        none();
        return {x, y};
    }
    std::string path() {
        std::string rest;
        // Takes the rest of the line, so a path may contain spaces. Only those before it are
        // skipped.
        if (!std::getline(words >> std::ws, rest)) throw BadCommand(name + ": a file is needed");
        return rest;
    }

    std::string name;

private:
    double number(double least, double most) {
        double value = 0;
        if (words >> value && value >= least && value <= most) return value;
        throw BadCommand(name + ": a number is missing or out of range");
    }

    std::istringstream words;
};

// Lets the game run for that time, then reports. The times and draw calls come from the meter,
// while texture bytes and live objects are counted once, at the end.
json measure(double seconds) {
    FrameMeter meter;
    meter.wait(seconds);
    return {{"logicMsP99", meter.getLogic().getP99()},
            {"frameMsP99", meter.getFrames().getP99()},
            {"drawCallsMax", meter.getDrawCallsMax()},
            {"textureBytes", Texture::getTotalBytes()},
            {"liveObjects", Ref::getLiveCount()}};
}

json tree() {
    Scene* scene = stage().getRunningScene();
    if (!scene) throw BadCommand("no scene is running");
    return describeTree(*scene);
}

/// Carries out a command that has nothing to report.
void perform(Words& words, Driver& driver, Player& player) {
    // Events without arguments. A new one needs only a row here.
    static const std::map<std::string, void (Player::*)()> PLAIN_EVENTS = {
        {"up", &Player::up},
        {"back", &Player::pressBack},
        {"background", &Player::goToBackground},
        {"foreground", &Player::returnToForeground}};

    if (words.name == "wait") return player.wait(words.seconds());
    if (words.name == "down") return player.down(words.point());
    if (words.name == "move") return player.move(words.point());
    if (words.name == "shot") {
        const std::string path = words.path();
        if (!driver.saveScreenshot(path)) throw BadCommand("cannot write " + path);
        return;
    }
    const auto event = PLAIN_EVENTS.find(words.name);
    if (event == PLAIN_EVENTS.end()) throw BadCommand("unknown command '" + words.name + "'");
    // Checked before the event is sent, so a command with stray words has no effect.
    words.none();
    (player.*event->second)();
}

json answer(Words words, Driver& driver, Player& player) try {
    if (words.name == "measure") return measure(words.seconds());
    if (words.name == "tree") {
        words.none();
        return tree();
    }
    perform(words, driver, player);
    return json::object();
} catch (const BadCommand& error) {
    return {{"error", error.what()}};
}

}  // namespace

void answerCommands(Driver& driver, std::istream& commands, std::ostream& answers) {
    Player player;
    for (std::string line; std::getline(commands, line);) {
        // Once the game has ended, lines are no longer carried out but still answered, so a sender
        // that counts on one answer a line is not left waiting.
        json result = driver.hasEnded() ? json() : answer(Words(line), driver, player);
        // Asked again, because the command just carried out may have ended the game. Its own
        // result is then dropped.
        if (driver.hasEnded()) result = {{"ended", true}};
        // Bytes that are not valid UTF-8 are replaced, as `dump` would throw on them otherwise.
        // `std::endl` flushes, so that the other side has the answer before it sends more.
        answers << result.dump(-1, ' ', false, json::error_handler_t::replace) << std::endl;
    }
}
