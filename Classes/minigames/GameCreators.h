#pragma once

class MiniGameLayer;

/// Builds a game; null when that fails.
using GameCreator = MiniGameLayer* (*)();

// The chooser's four.
MiniGameLayer* createMouseLayer();
MiniGameLayer* createLadderLayer();
MiniGameLayer* createSuperManLayer();
MiniGameLayer* createClassifyLayer();

// No screen of the game opens these.
MiniGameLayer* createFrogJumpLayer();
MiniGameLayer* createRacingLayer();
MiniGameLayer* createUnificationLayer();
