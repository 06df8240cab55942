/*
 * Fills a grid of holes with characters and bombs and turns touches into hammer blows. On a
 * half-second beat `generateGears` gives an idle hole an occupant, and the hole then rises, waits
 * and sinks by itself. A touch finds its hole, and `strike` scores or loses the game. The hole's
 * state links the two paths: it decides where something may rise and whether a blow counts.
 */
#include "Classes/minigames/Mouse.h"

#include <algorithm>

#include "Classes/app/AdapterScreen.h"
#include "Classes/app/Sounds.h"
#include "Classes/libs/kfr_extends/BQUtility.h"
#include "engine/armature/RigCache.h"

using namespace vx;
using namespace namespaceBQ;

namespace {

constexpr const char* RIG = "Whac_A_Mole";
constexpr const char* CHARACTER_NAME_LIST[] = {"A", "B", "C"};
constexpr int HOLE_COUNT = 9;
constexpr const char* BOMB_SOUND = "MiniGames/Sounds/mouse/bomb.mp3";
constexpr const char* HIT_SOUND = "MiniGames/Sounds/mouse/drum_hit.mp3";

}  // namespace

const ScreenFiles MOUSE_FILES{.pictures = {"MiniGames/Mouse/mouse_bg.png", GAIN_FONT_PAGE},
                              .borrowedRigs = {MOLE_RIG_FILE},
                              .sounds = {BOMB_SOUND, HIT_SOUND}};

bool Mouse::init() {
    if (!initWithUI("", true)) return false;
    useFiles(MOUSE_FILES);
    setBackground("MiniGames/Mouse/mouse_bg.png");
    if (!initHoles()) return false;
    scoreLabel.prepare(*uiLayer);
    listenWhilePlaying(*this, [this](Touch& touch) {
        // Touch areas are 160 wide and high and the holes 200 apart, so no touch falls into two of
        // them.
        const auto hole = std::ranges::find_if(holes, [&](const MouseHole* candidate) {
            return candidate->getTouchRect().contains(touch.getLocation());
        });
        if (hole != holes.end()) strike(*hole);
        return false;
    });
    return true;
}

bool Mouse::initHoles() {
    constexpr Vec2 GRID_FROM_CENTER{0, 100};
    constexpr float SPACING = 200;
    constexpr float SCALE = 0.7f;
    constexpr int FIRST_Z = 50;
    for (int i = 0; i < HOLE_COUNT; ++i) {
        MouseHole* hole = MouseHole::create(RIG, "", "", "");
        if (!hole) return false;
        addToContentLayer(hole, FIRST_Z + i);
        // Column and row each run from -1 to 1: from the design centre, hole 0 lies at (-200,
        // -100), hole 4 at (0, 100) and hole 8 at (200, 300).
        hole->setPosition(_G_GetDesignCenter() + GRID_FROM_CENTER +
                          Vec2{(i % 3 - 1) * SPACING, (i / 3 - 1) * SPACING});
        hole->setScale(SCALE);
        holes.emplace_back(hole);
    }
    return true;
}

void Mouse::gameStart() {
    constexpr float SPAWN_INTERVAL = 0.5f;
    spawnEvery(SPAWN_INTERVAL, [this] { generateGears(); });
}

MouseHole* Mouse::pickIdleHole() const {
    const int first = BQUtility::getRandNum(HOLE_COUNT - 1);
    for (int tried = 0; tried < HOLE_COUNT; ++tried) {
        // The index wraps round, so each hole is tried once: from 7 the order is 7, 8, 0 and on to
        // 6.
        MouseHole* hole = holes[(first + tried) % HOLE_COUNT];
        if (hole->getHoleState() == MouseHole::State::Idle) return hole;
    }
    return nullptr;
}

void Mouse::generateGears() {
    constexpr int CHARACTERS_IN_TEN = 6;
    MouseHole* hole = pickIdleHole();
    if (!hole) return;
    // A draw of 7 to 10 makes a bomb, 1 to 6 a character.
    if (BQUtility::getRandNum(1, 10) > CHARACTERS_IN_TEN) {
        hole->setHole(MouseHoleType::Bomb, "bomb_appear", "bomb_disappear", "bomb_boom");
    } else {
        const std::string name = CHARACTER_NAME_LIST[BQUtility::getRandNum(2)];
        hole->setHole(MouseHoleType::Character, name + "_appear", name + "_disappear",
                      name + "_stun");
    }
    hole->appear();
}

void Mouse::strike(MouseHole* hole) {
    showHammer(hole);
    // The type outlives the occupant, so a blow on a hole that has emptied still sounds.
    // `canBeHit` keeps that blow from counting, and a second blow on the same occupant too.
    if (hole->getHoleType() == MouseHoleType::Bomb) {
        playSound(BOMB_SOUND);
        if (hole->canBeHit()) touchBomb(hole);
    } else if (hole->getHoleType() == MouseHoleType::Character) {
        playSound(HIT_SOUND);
        if (hole->canBeHit()) touchCharacter(hole);
    }
}

void Mouse::showHammer(MouseHole* hole) {
    constexpr int Z = 200;
    constexpr float SCALE = 0.8f;
    constexpr Vec2 FROM_HOLE{50, 0};
    if (!hammer) {
        hammer = Armature::create(RIG);
        // The blow still counts without a hammer, and the next one tries again to create it.
        if (!hammer) return;
        addToContentLayer(hammer, Z);
        hammer->setScale(SCALE);
        hammer->setMovementCallback([this](MovementEvent event, const std::string&) {
            if (event != MovementEvent::Start) hammer->setVisible(false);
        });
    }
    hammer->setVisible(true);
    hammer->setPosition(hole->getPosition() + FROM_HOLE);
    hammer->play("hammer", Armature::Loop::Once);
}

void Mouse::touchBomb(MouseHole* hole) {
    constexpr float POPUP_DELAY = 2.0f;
    hole->onhit();
    loseGame(POPUP_DELAY);
}

void Mouse::touchCharacter(MouseHole* hole) {
    // `getCurrency` divides the score by 3 and drops the remainder: seven hits make 35 points,
    // which yield 11.
    constexpr int POINTS = 5;
    hole->onhit();
    addScore(POINTS);
    showLabel(hole, std::to_string(POINTS));
}

void Mouse::showLabel(MouseHole* hole, const std::string& text) {
    scoreLabel.show(*uiLayer, "+" + text, hole->getPosition());
}
