#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"

/// What is not given is drawn anew each time the game starts.
struct MonkeyOptions {
    unsigned seed = 1;
    double minutes = 10;
    /// One of `getScreenNames()`.
    std::optional<std::string> screen = {};
    std::optional<vx::Size> size = {};
    /// Whether the game's log and the child's moves go to standard error.
    bool verbose = false;
};

struct MonkeyReport {
    /// Game time, like the others.
    double seconds = 0;
    /// By screen, and by "screen: popup", whose time is also its screen's.
    std::map<std::string, double> secondsIn;
    int starts = 0;
    int waysHome = 0;
};

/// Leaves the game to a `Monkey` on a restless `Phone`, and starts it again whenever it has ended.
/// Throws `std::runtime_error` at a missing asset, at a screen that cannot be left, at a scene left
/// beneath the title screen, and at objects that outlive the engine.
MonkeyReport runMonkey(const MonkeyOptions& options);
