#pragma once

#include <functional>

#include "tools/players/Player.h"

class MiniGameLayer;

/// Plays whichever mini-game is running, with nothing but touches. It reads the scene to aim.
class Gamer {
public:
    enum class Move {
        /// Scores, or keeps out of harm's way.
        Good,
        /// Goes for a bomb, the wrong side, the water, a plane or the traffic. In the two games
        /// that cannot be lost it is a move that gains nothing.
        Losing
    };

    explicit Gamer(Player& player) : player(player) {}

    /// Null when the running scene holds none.
    static MiniGameLayer* findGame();

    /// Waits for the rules and taps them away; false when none come.
    bool tapRules();
    /// The same, and waits for the count-down to end.
    bool passRules();

    /// Makes the next move, or waits one step when it is not the moment for one. Either way it
    /// takes no more than a few steps.
    void play(Move move = Move::Good);
    /// Plays, resting after each move, until the condition holds; false when it does not in time.
    /// The flying hero cannot afford rests.
    bool playUntil(const std::function<bool()>& condition, Move move = Move::Good,
                   double restSeconds = 0, double mostSeconds = 180);
    /// Until the game has finished, which can be a while before its popup opens.
    bool playToTheEnd(Move move = Move::Good, double restSeconds = 0);

private:
    Player& player;
};
