#pragma once

#include <map>
#include <string>

#include "engine/ui/Widget.h"

namespace vx {

/// Builds the widget tree of an ".ExportJson" layout; null when it, or something it needs, is
/// missing.
Widget* loadLayout(const std::string& file);

/// Lays out and paints the layout's texts on a worker thread, for a screen that is about to build
/// it: see `TextCache`. `setTexts` gives, by the name of the widget, those that the screen will
/// set in place of the layout's. The layout is kept, read, for the next build of it.
void prepareLayoutTexts(const std::string& file,
                        const std::map<std::string, std::string>& setTexts = {});

}  // namespace vx
