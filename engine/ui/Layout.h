#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace vx {

/// Builds the widget tree of an ".ExportJson" layout; null when it, or something it needs, is
/// missing.
Widget* loadLayout(const std::string& file);

/// Lays out and paints the layout's texts on a worker thread, for a screen that is about to build
/// it: see `TextCache`. The texts that the screen sets itself are not among them.
void prepareLayoutTexts(const std::string& file);

}  // namespace vx
