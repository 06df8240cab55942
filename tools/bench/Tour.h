#pragma once

#include <functional>
#include <string>

#include "tools/players/Player.h"

/// Plays the running game by touch, from screen to screen. Everything here throws when the game
/// does not go along.
class Tour {
public:
    /// Gives the player for a screen of that name, who also takes the steps that lead to it.
    using Casting = std::function<Player&(const std::string& screen)>;

    explicit Tour(Casting casting) : casting(std::move(casting)) {}

    /// From the launch to the waiting room.
    void passTitle();
    /// Until every sofa is taken, and on until patients have left and others come.
    void watchWaitingRoom();
    /// From the waiting room, through the story picture, to the treatment, counted from 1.
    void callPatient(int level);
    /// Opens the treatment's popups, and closes them again.
    void lookAtPopups();
    /// Uses every tool, and ends in the waiting room.
    void treatPatient();

    /// From the waiting room or a treatment.
    void openChooser();
    /// Pauses, restarts and plays the game on that card, counted from 1, and ends in the chooser.
    void playCard(int card, double seconds);
    void closeChooser();

    // The screens that the game never leads to are begun where somebody else has opened them.
    void walkMap();
    void watchStory();
    /// Plays well for so long, then badly, until the result shows.
    void playGame(double seconds);
    /// The steps that follow belong to this screen.
    void arriveAt(const std::string& name);

private:
    void await(const std::string& what, const std::function<bool()>& condition);
    template <class Screen>
    void awaitScreen();
    void press(const std::string& button);
    /// Presses a popup's button once that has come to rest.
    void answer(const std::string& button);
    void require(bool condition, const std::string& complaint) const;

    Casting casting;
    Player* player = nullptr;
    std::string screen;
    std::string underChooser;
};
