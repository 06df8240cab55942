/*
 * Supplies the fixture with its pictures, rig and tool table, all written as small files, and with
 * a level that records tool events. A test's rows are merged with a plain tool's cells into a CSV
 * file, from which the tray is built and put on the newest level. Events that come back pass
 * through one function, which notes them and may then run a reaction the test has planted.
 */
#include "tests/Classes/runtimetool/ToolTest.h"

#include "engine/armature/RigCache.h"
#include "engine/assets/FrameCache.h"

using namespace vx;

namespace {

// The frames are cut from the 100 x 100 white picture, so none may reach beyond it; "use" already
// takes its full height.
const char* const SHEET = R"({"texture": "white.png", "frames": {
    "rest": {"rect": [0, 0, 60, 80]}, "select": {"rect": [0, 0, 40, 50]},
    "use": {"rect": [0, 0, 20, 100]}, "shadow": {"rect": [0, 0, 30, 10]}}})";

// "corner" fills 50 x 50 of a 100 x 100 frame. Its offset of 50 counts downwards from the top,
// which leaves the lower left quarter opaque.
const char* const RIG = R"({"name": "mouth", "texture": "white.png",
    "frames": {"full": {"rect": [0, 0, 100, 100]},
               "corner": {"rect": [0, 0, 50, 50], "size": [100, 100], "offset": [0, 50]}},
    "bones": [{"name": "tooth_1", "displays": [{"frame": "full"}]},
              {"name": "tooth_2", "position": [150, 0], "displays": [{"frame": "full"}]},
              {"name": "gum", "position": [-200, 0], "displays": [{"frame": "corner"}]},
              {"name": "wide", "position": [0, 200], "scale": [2, 1],
               "displays": [{"frame": "corner"}]},
              {"name": "bare"}],
    "movements": []})";

// Serves twice in makeTray: its keys are the columns every table has, and its values fill the
// cells a row leaves out.
const std::map<std::string, std::string> PLAIN_TOOL = {
    {"defaultImg", "rest"},
    {"selectImg", "select"},
    {"useImg", "use"},
    {"page", "1"},
    {"defaultEffect", "Default_1"},
    {"beforeEffect", "BeforeEffect_None"},
    {"usingEffect", "Using_1"},
    {"afterEffect", "After_6"},
    {"clickEffect", "Click_2"},
    {"logic", "BonesLogic"},
    {"anchorPoint", "{0.5,0.5}"},
    {"dragPoint", "{0.5,0.5}"},
    {"responsePoint", "{0.5,0.5}"},
};

}  // namespace

void TestLevel::onToolMove(BQTool*, const Vec2& previous, const Vec2& current) {
    // Set before hear, so that a reaction to "move" already sees both points.
    lastPrevious = previous;
    hear("move", current);
}

// Each reads the name again afterwards, as a level does that has just removed the rectangle.

void TestLevel::onToolEnterRect(BQTool*, const std::string& rect, const Vec2& point) {
    // The name comes by reference, so the caller must keep the string alive even when the reaction
    // removes the rectangle it belongs to.
    hear("enter " + rect, point);
    setName(rect);
}

void TestLevel::onToolMoveInRect(BQTool*, const std::string& rect, const Vec2& point) {
    hear("in " + rect, point);
    setName(rect);
}

void TestLevel::onToolLeaveRect(BQTool*, const std::string& rect, const Vec2& point) {
    hear("leave " + rect, point);
    setName(rect);
}

void TestLevel::hear(const std::string& what, Vec2 point) {
    heard.push_back(what);
    lastPoint = point;
    // The entry is taken out of the map before it runs. A reaction that causes the same event
    // again is therefore not entered twice, and it may plant a new one under its own key.
    if (const auto reaction = reactions.extract(what)) reaction.mapped()();
}

ToolTest::ToolTest() {
    // The picture and the sheet must be on disk before addSheet reads them.
    writePicture("white.png", 100, 100, WHITE);
    writeFile("tools.plist", SHEET);
    writeFile("mouth.ExportJson", RIG);
    writeFile(SPRAY, R"({"texture": "white.png", "burst": 1, "duration": 0, "life": [9, 9]})");
    frames().addSheet("tools.plist");
    openLevel();
}

TestLevel* ToolTest::openLevel() {
    level = add(make<TestLevel>());
    attachManager(level);
    return level;
}

void ToolTest::attachManager(Node* layer) {
    // The manager is a single instance shared by successive levels, so it is cleared before it
    // gets the next layer.
    manager->clear(true);
    manager->registerManager(layer, 1);
}

ToolPageControl* ToolTest::makeTray(const std::vector<Row>& rows) {
    Row columns = PLAIN_TOOL;
    for (const Row& row : rows) {
        // emplace leaves existing columns alone, so plain values survive. A column that only one
        // row names, such as "boneCount", is empty in the others.
        for (const auto& cell : row) columns.emplace(cell.first, "");
    }
    std::string table;
    for (const auto& column : columns) table += column.first + ",";
    for (const Row& row : rows) {
        table += "\r\n";
        for (const auto& [name, plain] : columns) {
            // Quoted because values such as "{0.5,0.5}" contain commas. A value must not contain a
            // quote itself, as nothing escapes it.
            table += '"' + (row.contains(name) ? row.at(name) : plain) + "\",";
        }
    }
    // Each call overwrites the same file, so a tray has to be created right after its table is
    // written.
    writeFile("tools.csv", table);
    ToolPageControl* tray = ToolPageControl::create("tools.csv", 200, FIRST, 40);
    level->addChild(tray, 50);
    return tray;
}

BQTool* ToolTest::toolOf(const ToolPageControl* tray, int index) {
    // An index out of range throws, and a tool that is not a BQTool gives null.
    return dynamic_cast<BQTool*>(tray->getTools().at(index).get());
}

Armature* ToolTest::addMouth() {
    // The rig has to be loaded first, because the armature is then created by the name given
    // inside it.
    rigs().load("mouth.ExportJson");
    Armature* mouth = Armature::create("mouth");
    mouth->setPosition(MOUTH);
    level->addChild(mouth);
    return mouth;
}

void ToolTest::pickUp(Vec2 point) {
    player.down(point);
    // Straight up, because a sideways pull over a tray would turn its pages instead of lifting the
    // tool.
    player.move(point + Vec2{0, 11});
}

testing::AssertionResult ToolTest::isAtRest(const Tool* tool) {
    const Sprite* use = tool->getUseSprite();
    if (tool->getZOrder() != 0) return testing::AssertionFailure() << "it is raised";
    if (tool->isActionLock()) return testing::AssertionFailure() << "it is locked";
    if (use->isVisible() || !tool->getDefaultSprite()->isVisible()) {
        return testing::AssertionFailure() << "it does not show its resting picture alone";
    }
    // The hidden picture must be back in the middle of the tool too, or the next use would start
    // out of place.
    return isNear(use->getPosition(), tool->getContentSize().center());
}
