#pragma once

#include "tools/players/Player.h"

/// Does what a parent would do with a game that a child has left anywhere: answers the popups and
/// presses the buttons that lead out, by touches alone. False when the title screen has not come
/// to rest within a minute of game time.
bool goHome(Player& player);

/// From the title screen, presses play. False when the waiting room does not follow.
bool leaveHome(Player& player);
