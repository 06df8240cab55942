#pragma once

#include <string>
#include <vector>

#include "Classes/libs/runtimetool/tool_core/Tool.h"

/// A tool as its row in a tools table describes it, and where the row wants it in the tray.
struct ToolTableEntry {
    vx::RefPtr<Tool> tool;
    int page;  ///< Counted from 1.
    vx::Vec2 offset;
};

/// Makes a `BQTool` of every row that names a resting picture. None when the file cannot be read.
std::vector<ToolTableEntry> readToolTable(const std::string& path);
