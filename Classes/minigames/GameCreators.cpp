/*
 * Each function forwards to one game's static `create`, so that a game can be built through a
 * GameCreator pointer without its class being known. The chooser's four serve as the table in
 * MiniGameLayer.cpp, where a game is picked by index.
 */
#include "Classes/minigames/GameCreators.h"

#include "Classes/minigames/Classify.h"
#include "Classes/minigames/FrogJump.h"
#include "Classes/minigames/Ladder.h"
#include "Classes/minigames/Mouse.h"
#include "Classes/minigames/Racing.h"
#include "Classes/minigames/SuperMan.h"
#include "Classes/minigames/Unification.h"

MiniGameLayer* createMouseLayer() {
    return Mouse::create();
}

MiniGameLayer* createLadderLayer() {
    return Ladder::create();
}

MiniGameLayer* createSuperManLayer() {
    return SuperMan::create();
}

MiniGameLayer* createClassifyLayer() {
    return Classify::create();
}

MiniGameLayer* createFrogJumpLayer() {
    return FrogJump::create();
}

MiniGameLayer* createRacingLayer() {
    return Racing::create();
}

MiniGameLayer* createUnificationLayer() {
    return Unification::create();
}
