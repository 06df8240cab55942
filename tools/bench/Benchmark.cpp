#include "tools/bench/Benchmark.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>

#include "Classes/app/HeldFiles.h"
#include "Classes/app/ScreenFiles.h"
#include "Classes/app/Screens.h"
#include "Classes/clinic/StoryScene.h"
#include "Classes/clinic/WaitingRoomScene.h"
#include "Classes/minigames/GameCreators.h"
#include "Classes/minigames/MiniGameAssets.h"
#include "Classes/minigames/MiniGameLayer.h"
#include "Classes/minigames/MiniGamesScene.h"
#include "engine/armature/RigCache.h"
#include "engine/assets/Loader.h"
#include "engine/core/Text.h"
#include "engine/render/Texture.h"
#include "engine/scene/Stage.h"
#include "tools/Driver.h"
#include "tools/FrameMeter.h"
#include "tools/SceneTree.h"
#include "tools/Screens.h"
#include "tools/bench/SpriteRace.h"
#include "tools/bench/Tour.h"

using namespace vx;

namespace {

constexpr int LEVEL_COUNT = 4;
constexpr int CARD_COUNT = 4;
constexpr double BYTES_IN_MB = 1e6;
/// Three seconds of steps.
constexpr std::size_t WINDOW_STEPS = 180;

using Meters = std::map<std::string, FrameMeter>;
using MeterFor = std::function<FrameMeter&(const std::string& screen)>;

/// A figure that every screen has to keep to.
struct Limit {
    const char* figure;
    double most;
    const char* unit;
    int decimals;
    double (*read)(const FrameMeter&);

    std::string show(const FrameMeter& meter) const {
        return format("%.*f", decimals, read(meter));
    }
};

constexpr Limit LIMITS[] = {
    {"logic and batching, p99", 0.5, " ms", 2, [](auto& m) { return m.getLogic().getP99(); }},
    {"logic and batching, p99 of the worst 3 seconds of play", 0.4, " ms", 2,
     [](auto& m) { return m.getPlay().getWorstWindowP99(WINDOW_STEPS); }},
    {"whole frame, p99", 8, " ms", 1, [](auto& m) { return m.getFrames().getP99(); }},
    {"longest step", 25, " ms", 1, [](auto& m) { return m.getFrames().getLongest(); }},
    {"draw calls", 30, "", 0, [](auto& m) -> double { return m.getDrawCallsMax(); }},
    {"textures held", 64, " MB", 1, [](auto& m) { return m.getTextureBytesMax() / BYTES_IN_MB; }},
    {"resident memory", 150, " MB", 0,
     [](auto& m) { return m.getResidentBytesMax() / BYTES_IN_MB; }}};

constexpr double GAME_SECONDS = 20;

void playTheRoad(Tour& tour) {
    // The games are played over the treatment with the most pictures, which stays loaded.
    constexpr int HEAVIEST_LEVEL = 3;
    tour.passTitle();
    tour.watchWaitingRoom();
    for (int level = 1; level <= LEVEL_COUNT; ++level) {
        tour.callPatient(level);
        tour.lookAtPopups();
        if (level == HEAVIEST_LEVEL) {
            tour.openChooser();
            for (int card = 1; card <= CARD_COUNT; ++card) tour.playCard(card, GAME_SECONDS);
            tour.closeChooser();
        }
        tour.treatPatient();
    }
}

/// So that the pictures of the screen before count neither for nor against the next.
void clearStage() {
    stage().clear();
    releaseUnusedFiles();
}

void playOffTheRoad(Tour& tour, const MeterFor& meterFor) {
    clearStage();
    tour.arriveAt("map");
    meterFor("map").stepWith([] { openScreen("map", 1); });
    tour.walkMap();
    // The story loads its first page behind a cover, as it would if the game led to it.
    clearStage();
    tour.arriveAt("story");
    meterFor("story").stepWith([] { stage().replace(StoryScene::createScene(ADS_INTERSTITIAL)); });
    tour.watchStory();
    // These open from the chooser as they would if it had cards for them.
    for (const auto& [name, create, files] :
         {std::tuple("frogjump", &createFrogJumpLayer, &FROGJUMP_FILES),
          std::tuple("racing", &createRacingLayer, &RACING_FILES),
          std::tuple("unification", &createUnificationLayer, &UNIFICATION_FILES)}) {
        clearStage();
        openScreen("chooser", 1);
        Player().waitUntil(isSettled);
        // The step that asks for the game is the chooser's, as a card's tap would be.
        tour.arriveAt(name);
        meterFor(name).stepWith([game = create, files = files] {
            findFirst<MiniGamesScene>()->openGame(
                *files, [game] { return MiniGameLayer::createSceneFor(game()); });
        });
        tour.playGame(GAME_SECONDS);
    }
}

/// Decides who sits in the next waiting room: the patients differ in their bones and pictures.
void seatPatients(int turn) {
    constexpr int MODEL_COUNT = 5;
    constexpr float SECONDS_LEFT = 14;
    for (int level = 0; level < LEVEL_COUNT; ++level)
        WaitingRoomScene::updateLevelPerson(level, (level + turn) % MODEL_COUNT + 1, SECONDS_LEFT);
}

/// The mix on the sound card's own thread, as in the game, so that no timed step holds it.
const DriveOptions ON_THE_CARD{.soundClock = Audio::Clock::Device};

struct Holdings {
    static Holdings count() { return {Ref::getLiveCount(), Texture::getTotalBytes()}; }

    int objects = 0;
    std::size_t textureBytes = 0;
};

}  // namespace

void Benchmark::addFigure(const std::string& figure, const std::string& target,
                          const std::string& measured, bool isMet) {
    summary.add({figure, target, measured, isMet ? "yes" : "NO"});
}

void Benchmark::measureSprites() {
    constexpr double MOST_TIMES = 1.10;
    const Driver driver(ON_THE_CARD);
    const SpriteRace race = SpriteRace::run();
    const double engine = race.engine.getMedian();
    const double bare = race.bare.getMedian();
    addFigure(format("%d moving sprites against a bare GL loop", SpriteRace::SPRITE_COUNT),
              format("at most %.2f times", MOST_TIMES),
              format("%.2f times (%.2f against %.2f ms)", engine / bare, engine, bare),
              engine / bare <= MOST_TIMES);
}

void Benchmark::measureScreens(const std::string& traceFile) {
    constexpr std::size_t TRACED_PER_SCREEN = 5;
    const Driver driver(ON_THE_CARD);
    // As the desktop program has it.
    loader().setPace(Loader::Pace::Smooth);
    Meters meters;
    std::optional<SlowSteps> slowSteps;
    if (!traceFile.empty()) slowSteps.emplace(TRACED_PER_SCREEN).start();
    const MeterFor meterFor = [&](const std::string& screen) -> FrameMeter& {
        FrameMeter& meter = meters[screen];
        if (slowSteps) meter.traceInto(*slowSteps, screen);
        return meter;
    };
    // Each screen's meter takes the steps that lead to it, but counts its play from its arrival.
    Tour tour([&](const std::string& screen) -> Player& {
        FrameMeter& meter = meterFor(screen);
        meter.setOff();
        return meter;
    });
    playTheRoad(tour);
    playOffTheRoad(tour, meterFor);
    if (slowSteps) {
        Trace::stop();
        std::ofstream out(traceFile);
        slowSteps->write(out);
        if (!out.flush()) throw std::runtime_error("cannot write " + traceFile);
    }

    for (const std::string& name : getScreenNames()) {
        const FrameMeter& meter = meters.at(name);
        Table::Row row{name, std::to_string(meter.getFrames().getCount()),
                       format("%.1f", meter.getFrames().getMedian())};
        for (const Limit& limit : LIMITS) row.push_back(limit.show(meter));
        screens.add(row);
    }
    for (const Limit& limit : LIMITS) {
        const auto& [name, meter] = *std::ranges::max_element(
            meters, {}, [&](const auto& entry) { return limit.read(entry.second); });
        addFigure(format("%s, on the worst screen", limit.figure),
                  format("at most %g%s", limit.most, limit.unit),
                  limit.show(meter) + limit.unit + " (" + name + ")",
                  limit.read(meter) <= limit.most);
    }
}

void Benchmark::measureGrowth() {
    constexpr int FEW_ROUNDS = 10;
    constexpr int MANY_ROUNDS = 100;
    constexpr double SHORT_GAME_SECONDS = 3;
    const Driver driver({});
    Player player;
    Tour tour([&](const std::string&) -> Player& { return player; });
    tour.passTitle();

    Holdings early;
    for (int round = 1; round <= MANY_ROUNDS; ++round) {
        // So that the same treatments, games and patients come before both counts.
        const int turn = round % FEW_ROUNDS;
        tour.openChooser();
        tour.playCard(turn % CARD_COUNT + 1, SHORT_GAME_SECONDS);
        tour.closeChooser();
        tour.callPatient(turn % LEVEL_COUNT + 1);
        seatPatients(turn);
        tour.treatPatient();
        if (round == FEW_ROUNDS) early = Holdings::count();
    }
    const Holdings late = Holdings::count();

    const std::string when = format(" after %d rounds, against after %d", MANY_ROUNDS, FEW_ROUNDS);
    addFigure("live objects" + when, "no growth",
              format("%d against %d", late.objects, early.objects), late.objects <= early.objects);
    addFigure("texture bytes" + when, "no growth",
              format("%zu against %zu", late.textureBytes, early.textureBytes),
              late.textureBytes <= early.textureBytes);
}

void Benchmark::print(std::ostream& out) const {
    summary.print(out);
    screens.print(out);
}
