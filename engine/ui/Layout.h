#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace vx {

/// Builds the widget tree of an ".ExportJson" layout; null when it, or something it needs, is
/// missing.
Widget* loadLayout(const std::string& file);

}  // namespace vx
