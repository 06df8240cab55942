/*
 * Plays whole treatments, from the first tool to the waiting room, and checks what they leave
 * behind. One suite goes straight through each level and model on several screen sizes, one mixes
 * random play and trips to the background into the treatment, and one deletes the effect sounds
 * once the game has loaded them. In each the order is to enter, to treat the patient and then to
 * press the done button, since the checks on the ending need a treated patient.
 */
#include "Classes/levels/Level3_2.h"
#include "Classes/libs/runtimetool/tool_core/ToolManager.h"
#include "engine/assets/Loader.h"
#include "engine/core/Text.h"
#include "tests/support/TreatmentTest.h"
#include "tools/monkey/Monkey.h"

using namespace vx;

namespace {

struct Visit {
    int level;
    int model;
    Size screen{640, 960};
};

void PrintTo(const Visit& visit, std::ostream* out) {
    *out << format("level%d_child%d_%.0fx%.0f", visit.level, visit.model, visit.screen.width,
                   visit.screen.height);
}

// Gives 24 visits: for each of the 4 levels, models 1 to 5 on the default 640 x 960, then one more
// on another screen. The extra one uses the level's number as its model too, so level 3 adds model
// 3 at 1080 x 2400 and level 2 adds model 2 at 1536 x 2048.
std::vector<Visit> everyVisit() {
    std::vector<Visit> visits;
    for (int level = 1; level <= 4; ++level) {
        for (int model = 1; model <= 5; ++model) visits.push_back({level, model});
        visits.push_back({level, level, level % 2 ? Size{1080, 2400} : Size{1536, 2048}});
    }
    return visits;
}

class WholeTreatment : public TreatmentTest, public testing::WithParamInterface<Visit> {
protected:
    void SetUp() override { enter(GetParam().level, GetParam().model, GetParam().screen); }

    // The total alone could hide a mistake: with 5 tools, one counted twice and one never done
    // would still give 5. The flags show which tool was left out.
    void expectEveryToolCountedOnce() {
        EXPECT_EQ(level().getDoneToolCount(), level().getToolsNumber());
        for (int index = 0; index < level().getToolsNumber(); ++index)
            EXPECT_TRUE(level().isToolDone(index)) << index;
    }

    // The ^ binds only the first group, so a bone counts as trouble if its name starts with one of
    // those words or holds "broken" anywhere. Such a bone may stay in the skeleton, as long as it
    // shows nothing.
    void expectHealthyMouth() {
        const auto troubles = testing::ContainsRegex(
            "^(germs|tartar|saliva|stain|plaque|cavity|gaoyao|molar)|broken");
        for (const Bone* each : findAll<Bone>()) {
            if (!testing::Value(each->getName(), troubles)) continue;
            EXPECT_EQ(opacityOf(each->getName()), 0) << each->getName();
        }
    }
};

TEST_P(WholeTreatment, EndsInFireworksAndTheWaitingRoom) {
    ASSERT_TRUE(dentist.treatPatient());
    expectEveryToolCountedOnce();
    expectHealthyMouth();

    // Held weakly, so that the test itself does not keep the level alive. It has to be taken here,
    // while level() still finds one, and must read null once the waiting room has replaced the
    // treatment.
    const WeakPtr<Node> treatment = &level();
    const double pressed = now();
    ASSERT_TRUE(pressDoneForTheFireworks());
    EXPECT_NEAR(now() - pressed, GetParam().level == 3 ? 3.0 : 1.1, 0.1);
    waitFor<WaitingRoomScene>();

    EXPECT_EQ(timesHeard("Sounds/Public/alldone.mp3"), 1);
    EXPECT_EQ(timesHeard("Sounds/Public/leveldone.mp3"), 1);
    EXPECT_EQ(eventsSent("skip"), 2);
    EXPECT_EQ(eventsSent("exit"), 1);
    EXPECT_EQ(eventsSent("levelfinish"), 1);
    EXPECT_EQ(treatment.get(), nullptr);
    EXPECT_THAT(ToolManager::getInstance()->getTools(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, WholeTreatment, testing::ValuesIn(everyVisit()));

/// A child who takes any tool at any moment and scribbles over the mouth with it.
class ChildsPlay : public WholeTreatment {
protected:
    void scribble() {
        monkey.scribble();
        if (dice.oneIn(12)) {
            player.goToBackground();
            player.returnToForeground();
            dentist.waitForPatient();
        }
        // Comes after the possible trip to the background, so a finger that the scribble left down
        // stays down through the interruption.
        player.up();
    }

    void doSomething() {
        const int choice = dice.roll(12);
        if (choice < 8) return scribble();
        if (choice < 10) return dentist.takeNextStep();
        // Dividing by 10.0 turns a whole roll into tenths, so a roll of 7 waits 0.7.
        if (choice == 10) return player.wait(dice.roll(20) / 10.0);
        press("btn_map");
        player.wait(dice.roll(30) / 10.0);
        // The second stage takes its popup along when it finishes.
        if (findVisible("btn_no")) press("btn_no");
    }

    // Seeded with the model's number, so a visit repeats the same turns in each run. It stands
    // before the monkey because members are built in this order and the monkey's initialiser uses
    // it.
    Dice dice{static_cast<unsigned>(GetParam().model)};
    Monkey monkey{player, dice};
};

TEST_P(ChildsPlay, NeverBringsTheDoneButtonEarlyOrKeepsItAway) {
    for (int turn = 0; turn < 60 && !Dentist::isDoneButtonShown(); ++turn) doSomething();
    ASSERT_TRUE(dentist.treatPatient());
    expectEveryToolCountedOnce();
    // A finished treatment has to stay finished: more random turns may neither undo a tool nor
    // count one again.
    for (int turn = 0; turn < 15; ++turn) doSomething();
    expectEveryToolCountedOnce();
    expectHealthyMouth();

    press("btn_done");
    scribble();
    waitFor<WaitingRoomScene>();
}

INSTANTIATE_TEST_SUITE_P(, ChildsPlay,
                         testing::Values(Visit{1, 2}, Visit{2, 3}, Visit{3, 4}, Visit{3, 1},
                                         Visit{4, 5}, Visit{4, 2}));

}  // namespace

namespace {

/// Of the sounds that a treatment plays: its music streams from its file, and the rest do not.
constexpr const char* EFFECT_FOLDERS[] = {"Sounds/Public", "Sounds/Voice", "Sounds/Level1",
                                          "Sounds/Level3"};

class SoundsAhead : public TreatmentTest, public testing::WithParamInterface<int> {};

TEST_P(SoundsAhead, ATreatmentPlaysToItsEndOnTheSoundsThatItHadDecodedAhead) {
    // Has to come before enter, because the game is given its resource folder when it starts. The
    // later takeAway then deletes from the very folder that the running game reads.
    useOwnResources();
    enter(GetParam());
    // The last step may have asked for some, which the workers have yet to read.
    loader().waitForWork();
    for (const char* folder : EFFECT_FOLDERS) takeAway(folder);
    ASSERT_TRUE(dentist.treatPatient());
    EXPECT_TRUE(pressDoneForTheFireworks());
    EXPECT_TRUE(heard("Sounds/Public/leveldone.mp3"));
    // Taken away, these would pass unremarked.
    EXPECT_THAT(log.missingAssets(), testing::IsEmpty());
}

// The second stage of the molar surgery decodes its own as it comes.
INSTANTIATE_TEST_SUITE_P(, SoundsAhead, testing::Values(1, 2, 4));

}  // namespace
