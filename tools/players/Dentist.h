#pragma once

#include <string>

#include "Classes/treatment/BQTool.h"
#include "tools/players/Player.h"

/// Plays a treatment through a `Player`. It reads the scene to aim, and acts by touches alone. Each
/// step waits until it is possible, and is false when it never becomes so.
class Dentist {
public:
    explicit Dentist(Player& player) : player(player) {}

    /// The tool of that name on the tray that is in use, or null.
    static BQTool* findTool(const std::string& toolName);
    static bool isChooserOpen();
    static bool isDoneButtonShown();

    /// Until the level is built, and no fade or cover lies over it.
    bool waitForPatient();

    /// Drags the tool off its place on the tray, and keeps the finger down.
    bool pickUp(const std::string& toolName);
    /// Puts the tip of the tool in hand on the point in one move, so that it touches nothing else.
    void moveTipTo(vx::Vec2 point);
    /// Moves the tool in hand to and fro where it is.
    void rub(int moves);
    /// Brings the tool to one of its regions, rubs there for as long as that takes, and lets go. A
    /// tool that works by itself has only begun.
    bool use(const std::string& toolName, const std::string& region);
    /// The same on its first region.
    bool use(const std::string& toolName);

    /// Scrolls to the item, counted from 1, of the chooser that is open, and taps it.
    bool pickItem(int number);
    /// Drags the knife that waits under the magnifier so far to the right.
    bool cut(float distance = 240);

    /// Does one thing that brings the treatment on, or waits a step when there is none.
    void takeNextStep();
    /// Treats the patient from wherever things stand until the done button shows.
    bool treatPatient();

private:
    bool waitUntilReady(const std::string& toolName);
    static BQTool* chooseTool();

    Player& player;
    int itemsPicked = 0;
};
