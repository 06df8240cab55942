#include "tools/monkey/MonkeyRun.h"

#include <cstdio>
#include <mutex>
#include <stdexcept>

#include "Classes/clinic/WaitingRoomScene.h"
#include "Classes/levels/Level3_2.h"
#include "Classes/libs/kfr_extends/BQPopups.h"
#include "Classes/libs/kfr_extends/SplashScreen.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Text.h"
#include "engine/render/View.h"
#include "engine/scene/Stage.h"
#include "tools/Driver.h"
#include "tools/SceneTree.h"
#include "tools/Screens.h"
#include "tools/monkey/Monkey.h"
#include "tools/monkey/Phone.h"
#include "tools/monkey/WayHome.h"

using namespace vx;

namespace {

constexpr Size SIZES[] = {{640, 960},   {480, 800},   {720, 1280},
                          {1080, 2400}, {1536, 2048}, {1280, 800}};

/// `KeypadDispatchCenter`, `AudioHelper`, `ToolManager` and `BQUserDefault`.
constexpr int SINGLETON_COUNT = 4;

std::string getScreenName() {
    const Scene* scene = stage().getRunningScene();
    return scene ? getTypeName(*scene->getChildren().front()) : "nothing";
}

/// Questions and messages share one class, and are told apart by their words.
std::string getPopupName(Node& popup) {
    constexpr std::size_t MOST_LETTERS = 29;
    const bool isMessage = dynamic_cast<namespaceBQ::BQPopups*>(&popup);
    if (!isMessage) return getTypeName(popup);
    const std::string text = getTextOf(*popup.find("text")).value();
    return '"' + text.substr(0, std::min(text.find('\n'), MOST_LETTERS)) + '"';
}

/// The running screen, and all that lies over it.
std::vector<std::string> getPlaces() {
    const std::string screen = getScreenName();
    std::vector<std::string> places{screen};
    const auto add = [&](const std::string& name) { places.push_back(screen + ": " + name); };
    if (findFirst<SplashScreen>()) add("SplashScreen");
    if (findFirst<Level3_2>()) add("Level3_2");
    if (findTopmost(WaitingRoomScene::STORY_PICTURE)) add("story picture");
    if (Dentist::isChooserOpen()) add("item chooser");
    if (Dentist::isDoneButtonShown()) add("done button");
    if (Node* popup = findTopPopup()) add(getPopupName(*popup));
    return places;
}

/// Takes the log while it lives, and keeps the first line about a missing asset.
class LogWatch {
public:
    explicit LogWatch(bool echo) {
        setLogSink([this, echo](const std::string& line) {
            if (echo) std::fprintf(stderr, "%s\n", line.c_str());
            const std::scoped_lock lock(mutex);
            if (!missingAsset && line.starts_with("missing asset:")) missingAsset = line;
        });
    }
    ~LogWatch() { setLogSink({}); }

    std::optional<std::string> getMissingAsset() const {
        const std::scoped_lock lock(mutex);
        return missingAsset;
    }

private:
    mutable std::mutex mutex;
    std::optional<std::string> missingAsset;
};

/// The player of a run, which looks at the game and interrupts it between any two steps.
class Run : private Player {
public:
    explicit Run(const MonkeyOptions& options) : options(options) {}

    MonkeyReport play() {
        while (getSecondsLeft() > 0) {
            playOnce();
            if (const int count = Ref::getLiveCount(); count > SINGLETON_COUNT)
                fail(format("%d objects outlive the engine", count - SINGLETON_COUNT));
            checkLog();
        }
        return report;
    }

private:
    double getSecondsLeft() const { return options.minutes * 60 - report.seconds; }

    DriveOptions chooseStart() {
        constexpr int MODEL_COUNT = 5;
        constexpr int SEED_COUNT = 1000000;
        const std::string anyScreen = dice.oneIn(10) ? "" : dice.pick(getScreenNames());
        return {.screen = options.screen.value_or(anyScreen),
                .model = 1 + dice.roll(MODEL_COUNT),
                .size = options.size.value_or(dice.pick(SIZES)),
                .seed = static_cast<unsigned>(dice.roll(SEED_COUNT)),
                .withHost = dice.oneIn(2)};
    }

    /// From a start of the game until it ends itself, or is closed wherever it happens to be.
    void playOnce() {
        const DriveOptions start = chooseStart();
        log("starting on '%s' at %gx%g, %s the stand-ins", start.screen.c_str(), start.size.width,
            start.size.height, start.withHost ? "with" : "without");
        const Driver driver(start);
        ++report.starts;
        do {
            letChildPlay(dice.between(5, 240));
            if (!driver.hasEnded()) checkWayHome();
        } while (!driver.hasEnded() && getSecondsLeft() > 0 && !dice.oneIn(2));
        if (!driver.hasEnded()) letChildPlay(dice.between(0, 20));
        // The count of open ads lasts as long as the process, so their closing has to arrive.
        runPostedWork();
    }

    void letChildPlay(double seconds) {
        interrupting = true;
        Monkey(*this, dice).play(std::min(seconds, getSecondsLeft()));
        interrupting = false;
        phone.calmDown();
        step();
    }

    void checkWayHome() {
        log("going home");
        if (!goHome(*this)) fail("there is no way home");
        // A pop does nothing when no scene lies beneath.
        const WeakPtr<Scene> title = stage().getRunningScene();
        stage().pop();
        step();
        if (stage().getRunningScene() != title) fail("a scene was left beneath the title screen");
        if (dice.oneIn(2) && !leaveHome(*this)) fail("the play button leads nowhere");
        ++report.waysHome;
    }

    void stepEngine(Engine::Rasterise rasterise) override {
        constexpr int STEPS_PER_LOOK = 15;
        constexpr int MEAN_STEPS_PER_PICTURE = 6000;
        Player::stepEngine(rasterise);
        if (Engine::get().hasEnded()) return;
        report.seconds += STEP_SECONDS;
        if (++steps % STEPS_PER_LOOK == 0) look(STEPS_PER_LOOK * STEP_SECONDS);
        if (dice.oneIn(MEAN_STEPS_PER_PICTURE)) {
            Engine::get().draw(Engine::Rasterise::Yes);
            view().present();
        }
        if (interrupting) phone.interrupt();
    }

    void look(double seconds) {
        const std::vector<std::string> places = getPlaces();
        for (const std::string& each : places) report.secondsIn[each] += seconds;
        if (std::exchange(place, places.back()) != place)
            log("%.2f s: %s", report.seconds, place.c_str());
        checkLog();
    }

    void checkLog() const {
        if (const auto line = logWatch.getMissingAsset()) fail(*line);
    }

    [[noreturn]] void fail(const std::string& fault) const {
        throw std::runtime_error(format("seed %u, after %.2f s, in %s: %s", options.seed,
                                        report.seconds, place.c_str(), fault.c_str()));
    }

    const MonkeyOptions options;
    LogWatch logWatch{options.verbose};
    Dice dice{options.seed};
    Phone phone{dice};
    MonkeyReport report;
    std::string place;
    long steps = 0;
    bool interrupting = false;
};

}  // namespace

MonkeyReport runMonkey(const MonkeyOptions& options) {
    return Run(options).play();
}
