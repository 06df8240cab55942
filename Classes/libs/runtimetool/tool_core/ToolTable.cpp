/*
 * Turns a tools table into tools, one for each row that yields one. Reading a row makes the tool,
 * sets its name and points, and trades the effect and logic names for indices from `ToolManager`,
 * so the manager has to exist by then. The rest of the row goes into a record that the tool
 * carries as its logic data. The page and offset are only passed on, for the caller to place the
 * tool.
 */
#include "Classes/libs/runtimetool/tool_core/ToolTable.h"

#include <algorithm>

#include "Classes/libs/kfr_extends/CSVParse.h"
#include "Classes/libs/runtimetool/tool_core/ToolManager.h"
#include "Classes/treatment/BQTool.h"
#include "engine/core/Text.h"

using namespace vx;

namespace {

// `readTool` walks these pairs, so an effect kind that is not listed here gets no index from the
// table.
constexpr std::pair<EffectKind, const char*> EFFECT_COLUMNS[] = {
    {EffectKind::Default, "defaultEffect"}, {EffectKind::Before, "beforeEffect"},
    {EffectKind::Using, "usingEffect"},     {EffectKind::After, "afterEffect"},
    {EffectKind::Click, "clickEffect"},
};

std::optional<float> parseNumber(std::string_view text) {
    // The text needs at least one digit and may hold nothing but the characters of a decimal
    // number, which refuses words such as "nan" and "inf". A result that is not finite is refused
    // below.
    const bool numeric = text.find_first_not_of("0123456789+-.eE ") == text.npos &&
                         text.find_first_of("0123456789") != text.npos;
    if (!numeric) return std::nullopt;
    const auto number = static_cast<float>(toDouble(text));
    return std::isfinite(number) ? std::optional(number) : std::nullopt;
}

/// "{x,y}"; anything else is (0, 0).
Vec2 parsePoint(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (!text.starts_with('{') || !text.ends_with('}') || comma == text.npos) return {};
    // For "{12,-3.5}" the comma is at 3 and the size is 9: two characters from 1 give "12", and 9
    // - 3 - 2 = 4 characters from 4 give "-3.5".
    const auto x = parseNumber(text.substr(1, comma - 1));
    const auto y = parseNumber(text.substr(comma + 1, text.size() - comma - 2));
    return x && y ? Vec2{*x, *y} : Vec2{};
}

/// The cells of one row, by column name.
struct Row {
    CSVParse& table;
    int index;

    std::string text(const char* column) const { return table.getDatas(index, column); }
    int integer(const char* column) const { return toInt(text(column)); }
    Vec2 point(const char* column) const { return parsePoint(text(column)); }
    bool boolean(const char* column) const {
        // An empty cell counts as false. The comparison is exact, so "FALSE" would count as true.
        const std::string cell = text(column);
        return !cell.empty() && cell != "0" && cell != "false";
    }
};

ToolBean* readRecord(const Row& row) {
    // Each bone is looked for in turn, so a damaged count would hold the game up for hours.
    constexpr int MOST_BONES = 100;
    ToolBean* record = ToolBean::create();
    record->shadowImg = row.text("shadowImg");
    record->particle = row.text("particle");
    record->boneName = row.text("boneName");
    record->boneCount = std::min(row.integer("boneCount"), MOST_BONES);
    record->targetPath = row.text("targetPath");
    record->brushPath = row.text("brushPath");
    record->soundClickEnd = row.text("soundClickEnd");
    record->soundClick = row.text("soundClick");
    return record;
}

Tool* readTool(const Row& row) {
    Tool* tool = BQTool::create(row.text("defaultImg"), row.text("selectImg"), row.text("useImg"));
    if (!tool) return nullptr;
    tool->setName(row.text("toolName"));
    tool->setAnchor(row.point("anchorPoint"));
    tool->setDragPoint(row.point("dragPoint"));
    tool->setResponsePoint(row.point("responsePoint"));
    tool->setActionPoint(row.point("actionPoint"));
    ToolManager* manager = ToolManager::getInstance();
    for (const auto& [kind, column] : EFFECT_COLUMNS)
        tool->setEffectIndex(kind, manager->addEffect(kind, row.text(column)));
    tool->setLogicIndex(manager->addLogic(row.text("logic")));
    tool->setClickLogicDown(row.boolean("clickLogicDown"));
    tool->setIsTool(row.boolean("isTool"));
    tool->setLogicData(readRecord(row));
    return tool;
}

}  // namespace

std::vector<ToolTableEntry> readToolTable(const std::string& path) {
    std::vector<ToolTableEntry> entries;
    CSVParse* table = CSVParse::create(path);
    // Row 0 is passed over, so a table of one row gives no tools. A null table ends the loop
    // before its first step.
    for (int index = 1; table && index < table->getRows(); ++index) {
        const Row row{*table, index};
        // A row without a tool leaves no gap, so an entry's place in the list need not match its
        // row number.
        if (Tool* tool = readTool(row))
            entries.push_back({tool, row.integer("page"), row.point("offset")});
    }
    return entries;
}
