/*
 * Runs effect presets by name on a fresh tool and compares what they leave behind with a table.
 * For each row of CASES the fixture builds a tool, puts its three pictures into a starting state,
 * runs the preset through ToolManager::executeEffect and lets time pass; describe() then turns
 * each picture into a short text that has to match the row. Further tests cover the shadow, a
 * locked tool and the factory that makes objects from class names. The factory test reads its
 * names from the same table, so adding a preset to CASES also changes the count expected there.
 */
#include <set>

#include "Classes/libs/runtimetool/tool_core/RuntimeFactory.h"
#include "Classes/libs/runtimetool/tool_effect/Effect.h"
#include "engine/core/Text.h"
#include "tests/Classes/runtimetool/ToolTest.h"

using namespace vx;

namespace {

/// How a tool is when a preset starts on it.
enum Start {
    HOME,  ///< As it was made: only the resting picture shows, and all three are at (30, 40).
    OUT,   ///< All three show, at (0, 0), turned by 10 degrees and at opacity 100.
};

/// A picture is "-" when hidden and "+" when shown; then come its place unless that is home, "r"
/// and its angle unless upright, and "o" and its opacity unless opaque.
struct Case {
    // The preset to run and, in the factory test, the class to create. A name may stand in two
    // rows with different starts, as Click_1 does.
    const char* name;
    Start start;
    double seconds;  ///< When the pictures are looked at.
    bool locks;      ///< Until its movement is over.
    // From here on, the text that describe() must give for the default, the select and the use
    // picture.
    const char* resting;
    const char* select;
    const char* use;
};

// What describe() gives for a picture that started OUT and was not touched by the preset.
const char* const LEFT_OUT = "+ 0,0 r10 o100";

// The finger is at (230, 540) of the tool, and the use picture's anchor is (0.25, 0.75).
const Case CASES[] = {
    {"Default_1", HOME, 0, false, "+", "-", "-"},
    {"Default_2", HOME, 0, false, "+", "-", "+ 60,75"},
    {"Default_3", HOME, 0, false, "+", "-", "+ 70,75"},
    {"Default_4", HOME, 0, false, "+", "-", "+ 25,65"},
    {"DefaultShadow_1", HOME, 0, false, "+", "+", "-"},
    {"DefaultShadow_3", OUT, 0, false, LEFT_OUT, "+ r10 o100", "+ 25,65 r10 o100"},
    {"DefaultShadow_4", HOME, 0, false, "+", "+", "-"},
    {"DefaultShadow_6", HOME, 0, false, "+", "+ 25,55", "+ 25,55"},
    {"DefaultShadow_7", HOME, 0, false, "+", "+ 30,55", "+ 25,75"},
    {"DefaultShadow_20", HOME, 0, false, "+", "-", "-"},
    {"DefaultNext", HOME, 1.2, false, "+ o25", "-", "-"},

    {"BeforeEffect_None", HOME, 1, false, "+", "-", "-"},
    {"Before_1", HOME, 1.5, false, "-", "+ 30,60 r15", "+ 230,540"},
    {"Before_2", HOME, 3.5, false, "-", "+ 30,60 r-15", "+ 230,540"},
    {"BeforeEffect_3", HOME, 0.1, false, "-", "+", "+ 30,69"},
    {"Before_3", HOME, 1, false, "+ o150", "-", "-"},
    {"BeforeNext", HOME, 1, false, "-", "+ o160", "-"},

    {"Using_1", HOME, 0.3, false, "-", "-", "+ 230,540"},
    {"Using_2", OUT, 0.3, false, "+ 0,0 r10", "- 0,0 r10 o100", "+ 230,540 r10 o100"},
    {"Using_3", HOME, 1.5, false, "-", "+ 30,60 r15", "+ 230,540"},
    {"Using_4", OUT, 0.3, false, "+ 0,0 r10", LEFT_OUT, "+ 230,540 r-90 o100"},
    {"Using_5", HOME, 0.3, false, "+", "-", "- 230,540 r-45"},
    {"Using_6", HOME, 0.3, false, "-", "-", "+ 230,540 r-45"},
    {"UsingShadow_3", HOME, 0.15, false, "+", "- o0", "+ 230,540 r-45"},
    {"UsingShadow_4", OUT, 0.3, false, "+ 0,0 r10 o0", "- 0,0 r10 o100", "+ 230,540 r10"},
    {"UsingShadow_5", OUT, 0.15, false, LEFT_OUT, "+ 0,0 r10 o0", "+ 230,540 r10"},
    {"UsingShadow_6", HOME, 0.3, false, "+", "- o0", "+ 230,540 r45"},
    {"UsingShadow_7", HOME, 0.3, false, "+ o0", "-", "+ 230,540 r-45"},
    {"UsingShadow_8", HOME, 0.15, false, "+ o0", "-", "+ 230,540 r45"},
    {"UsingShadow_9", HOME, 0.3, false, "+ o0", "-", "+ 230,540 r-120"},
    {"UsingShadow_10", HOME, 1.5, false, "+ 30,35 o0", "+ 30,80 r-20", "+ 250,420"},
    {"UsingShadow_11", HOME, 0.15, false, "+", "- o0", "+ 230,540 r-90"},
    {"UsingShadow_20", HOME, 0.3, false, "-", "-", "+ 230,540"},

    {"After_1", OUT, 0.8, true, LEFT_OUT, "- o100", "- r10 o100"},
    {"After_2", OUT, 0.5, true, LEFT_OUT, LEFT_OUT, "- r10 o100"},
    {"After_3", OUT, 0.5, false, "+ 0,0 r10", LEFT_OUT, "+ r10 o100"},
    {"After_4", OUT, 0.8, false, LEFT_OUT, "- o100", "- r10 o100"},
    {"After_5", OUT, 0.5, true, "+ 0,0 r10", LEFT_OUT, "+ o100"},
    {"After_6", OUT, 0.5, true, "+ 0,0 r10", LEFT_OUT, "- o100"},
    {"AfterShadow_1", OUT, 0.3, true, "+ 0,0 r10", "+ 0,0 r10", "- o100"},
    {"AfterShadow_2", OUT, 0.9, false, "+ r10", "+ o100", "- r10 o100"},
    {"AfterShadow_4", OUT, 0.5, true, "+ 0,0 r10", "+ 0,0 r10", "+ o100"},
    {"AfterShadow_20", OUT, 0.5, true, LEFT_OUT, LEFT_OUT, "- r10 o100"},
    {"AfterNext", OUT, 1.2, false, "+ 0,0 r10 o25", "- 0,0 r10", LEFT_OUT},

    {"Click_1", OUT, 0.5, true, "+ 0,0 r10", LEFT_OUT, "+ r10 o100"},
    {"Click_1", HOME, 0.1, false, "+", "-", "-"},
    {"Click_2", OUT, 0.5, true, "+ 0,0 r10", "- r10 o100", LEFT_OUT},
    {"Click_3", OUT, 0.5, false, "+ 0,0 r10", LEFT_OUT, LEFT_OUT},
    {"Click_4", OUT, 0.5, false, "+ 0,0 r10", LEFT_OUT, "+ r10 o100"},
    {"ClickShadow_1", OUT, 0.5, true, "+ r10", "+ r10 o100", LEFT_OUT},
    {"ClickShadow_2", OUT, 0.5, true, "+ 0,0 r10", "+ r10 o100", "+ r10 o100"},
    {"ClickShadow_2", HOME, 0.1, false, "+", "-", "-"},
    {"ClickShadow_3", OUT, 0.5, true, "+ 0,0 r10", "+ r10 o100", LEFT_OUT},
};

// Writes only what differs from a resting picture, in the notation of Case: one at (25, 65),
// turned by 10 degrees and at opacity 100 gives "+ 25,65 r10 o100". Place and angle are rounded to
// whole numbers, so the small errors of an animation do not fail a comparison.
std::string describe(const Node* picture) {
    std::string text = picture->isVisible() ? "+" : "-";
    const long x = std::lround(picture->getPosition().x);
    const long y = std::lround(picture->getPosition().y);
    if (x != 30 || y != 40) text += format(" %ld,%ld", x, y);
    // An angle that rounds to 0 counts as upright and is left out.
    if (const long angle = std::lround(picture->getRotation())) text += format(" r%ld", angle);
    if (picture->getOpacity() != 255) text += format(" o%d", picture->getOpacity());
    return text;
}

Ref* createNamed(const std::string& name) {
    return RuntimeFactory::getInstance()->getRuntimeByName(name);
}

}  // namespace

class Presets : public ToolTest {
protected:
    // Gives each row a level and a tool of its own, so nothing that an earlier preset changed can
    // leak into the next row. The touch is set before the preset runs, because some presets place
    // the use picture at the finger.
    void makeToolAt(Start start) {
        scene->removeAllChildren();
        openLevel();
        tool = makeTool({{"dragPoint", "{0.25,0.75}"}, {"shadowImg", "shadow"}});
        tool->setTouch(*make<Touch>(MOUTH));
        if (start == HOME) return;
        for (Node* picture : tool->getChildren()) {
            picture->setVisible(true);
            picture->setPosition({});
            picture->setRotation(10);
            picture->setOpacity(100);
        }
    }

    void run(const char* name) { ToolManager::executeEffect(tool, 0, {name}, false); }

    BQTool* tool = nullptr;
};

// Checks both sides of the moment at which a movement ends. After_1, with 0.8 seconds and a lock,
// must still be locked one step before 0.8 and free after that step, so a preset that ends a step
// too early or too late fails.
TEST_F(Presets, LeaveThePicturesAndTheLockAsListed) {
    for (const Case& row : CASES) {
        SCOPED_TRACE(row.name);
        makeToolAt(row.start);
        run(row.name);
        // Stops one step short of the listed time; player.step() below makes up the rest. Rows
        // with 0 seconds skip the wait and get that single step only.
        if (row.seconds > 0) player.wait(row.seconds - STEP_SECONDS);
        EXPECT_EQ(tool->isActionLock(), row.locks);
        player.step();
        EXPECT_FALSE(tool->isActionLock());
        EXPECT_EQ(describe(tool->getDefaultSprite()), row.resting);
        EXPECT_EQ(describe(tool->getSelectSprite()), row.select);
        EXPECT_EQ(describe(tool->getUseSprite()), row.use);
        // The default presets also settle where the use picture belongs: its stored origin must
        // equal the place it was just given.
        if (std::string(row.name).starts_with("Default")) {
            EXPECT_EQ(tool->getOriginPos(tool->getUseSprite()),
                      tool->getUseSprite()->getPosition());
        }
    }
}

// The shadow is a child of the tool with its own tag, and it is the same node throughout:
// UsingShadow_20 hides it and AfterShadow_20 shows it again. The wait of 0.6 seconds covers the
// 0.5 that AfterShadow_20 takes in the table.
TEST_F(Presets, TheShadowLeavesWithTheToolAndComesBackWithAClink) {
    const std::string sound = "Sounds/Level1/large_metal_clippers.mp3";
    makeToolAt(HOME);
    run("DefaultShadow_20");
    const Node* shadow = tool->getChildByTag(12124);
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->getBoundingBox(), (Rect{{5, -10}, {30, 10}}));

    // The hidden tool has to come first. The log keeps its lines, so after a pass with the visible
    // tool the sound would already be found and the check for silence could not hold.
    for (const bool visible : {false, true}) {
        tool->setVisible(visible);
        run("UsingShadow_20");
        EXPECT_FALSE(shadow->isVisible());
        run("AfterShadow_20");
        player.wait(0.6);
        EXPECT_TRUE(shadow->isVisible());
        EXPECT_EQ(log.has(sound), visible) << "the file is absent, so trying it is logged";
    }
}

// The table expects Before_3 to bring the resting picture to opacity 150; with the lock set, the
// picture is still opaque after the call.
TEST_F(Presets, NoneRunsOnALockedTool) {
    makeToolAt(HOME);
    tool->setActionLock(true);
    run("Before_3");
    EXPECT_EQ(describe(tool->getDefaultSprite()), "+");
}

using Factory = EngineTest;

// Creates two objects for every known name and checks their class and that they are distinct, then
// tries names that are not registered.
TEST_F(Factory, EveryNameMakesANewObjectOfItsClass) {
    std::set<std::string> names = {
        "Effect",      "OperateLogic", "BonesLogic",       "Logic_3", "Logic_4",
        "Logic_5",     "Logic_6",      "Logic_7",          "Logic_8", "Logic_1_ext",
        "Logic_5_ext", "Logic_MakeUp", "OperateLogic_rect"};
    for (const Case& row : CASES) names.insert(row.name);
    // There are 13 names above and 51 different ones in CASES. The set drops the repeated rows of
    // Click_1 and ClickShadow_2.
    EXPECT_EQ(names.size(), 64u);
    for (const std::string& name : names) {
        const Ref* object = createNamed(name);
        ASSERT_NE(object, nullptr) << name;
        // Relies on the Itanium C++ ABI, where the type name of a class outside any namespace is
        // its length followed by its name, as in "6Effect". A class moved into a namespace would
        // fail here.
        EXPECT_EQ(typeid(*object).name(), std::to_string(name.size()) + name);
        // Compares addresses, which says something only while the first object is still alive;
        // otherwise the second could be given the same memory.
        EXPECT_NE(createNamed(name), object);
    }
    // Lookup is case-sensitive and yields null for an unknown name.
    for (const char* name : {"", "none", "boneslogic"}) EXPECT_EQ(createNamed(name), nullptr);
}

// Registers a second creator under a name that is taken. Had it replaced the first, the name would
// produce an Effect and the cast to OperateLogic would give null.
TEST_F(Factory, TheFirstRegistrationWins) {
    const CreateDynamic second("BonesLogic", Effect::createRuntime);
    EXPECT_NE(dynamic_cast<OperateLogic*>(createNamed("BonesLogic")), nullptr);
}
