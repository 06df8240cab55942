/*
 * Presses back on the home screen twice with a three-second wait between, then again after btn_no,
 * and expects exactly one popup each time.
 */
#include "Classes/libs/kfr_extends/BQPopups.h"
#include "tests/support/ClinicTest.h"

using namespaceBQ::BQPopups;

using ExitQuestion = ClinicTest;

TEST_F(ExitQuestion, StaysTheOnlyOneWhenThePlayButtonAppearsBehindIt) {
    start({.screen = "home"});
    player.wait(0.5);
    player.pressBack();
    ASSERT_EQ(findAll<BQPopups>().size(), 1u);
    player.wait(3);
    player.pressBack();
    EXPECT_EQ(findAll<BQPopups>().size(), 1u);

    press("btn_no");
    player.pressBack();
    EXPECT_EQ(findAll<BQPopups>().size(), 1u);
}
