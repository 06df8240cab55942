#pragma once

#include <string>
#include <vector>

/// The screens that can be opened directly.
std::vector<std::string> getScreenNames();

/// Puts the screen on the stage, with whatever the way to it would have loaded. `model` is the
/// patient, for screens that show one. False for an unknown name.
bool openScreen(const std::string& name, int model);
