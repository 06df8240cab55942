#pragma once

#include <string>
#include <vector>

/// The screens that can be opened directly.
std::vector<std::string> getScreenNames();

/// The value of a `--screen` option. Throws `StartError` unless it is one of those names.
std::string toScreenName(const std::string& name);

/// Puts the screen on the stage, with whatever the way to it would have loaded. `model` is the
/// patient, for screens that show one. False for an unknown name.
bool openScreen(const std::string& name, int model);
