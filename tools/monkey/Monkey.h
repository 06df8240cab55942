#pragma once

#include <optional>

#include "tools/Dice.h"
#include "tools/players/Dentist.h"
#include "tools/players/Gamer.h"

/// A small child's finger. It mostly goes for what can be touched, at any moment and in any order,
/// and now and then plays properly for a while, which takes it deep into the game.
class Monkey {
public:
    Monkey(Player& player, Dice& dice) : player(player), dice(dice) {}

    /// Plays for about this much game time, or until the game has ended itself.
    void play(double seconds);

    /// Drags any tool over its own regions and others, and keeps the finger down. Without a tray it
    /// drags whatever is there.
    void scribble();

private:
    void doSomething();
    void tap();
    void drum();
    void tapWithinAStep();
    void swipe();
    void hold();
    void scribbleAndLetGo();
    void rest();
    void playProperly();

    /// Where the finger comes down: a button, a patient, a tool, or anywhere.
    vx::Vec2 aim();
    vx::Vec2 aimAnywhere();
    /// Where the finger has to go for the tool in hand to touch one of its regions.
    std::optional<vx::Vec2> aimAtRegion();

    Player& player;
    Dice& dice;
    Dentist dentist{player};
    Gamer gamer{player};
};
