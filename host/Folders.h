#pragma once

#include <filesystem>

/// The nearest folder named "Resources" beside or above the running program. Throws `StartError`.
std::filesystem::path findResourceFolder();

/// Where this user's progress is kept. Throws `StartError`.
std::filesystem::path findSaveFolder();
