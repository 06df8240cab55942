/*
 * Turns what the receptionist reports into steps of a test: when a button or a patient does not
 * come, require throws, so a caller that gets a reference back can use it unchecked.
 */
#include "tests/support/ClinicTest.h"

using namespace vx;

HomeScene& ClinicTest::waitForTitle() {
    HomeScene& home = waitFor<HomeScene>();
    require(player.waitUntil([] { return findVisible("btn_play"); }), "no play button came");
    player.wait(1);
    return home;
}

void ClinicTest::pressPlay() {
    require(receptionist.pressPlay(), "there is no play button");
}

Person& ClinicTest::waitUntilSeated(int level) {
    Person* patient = receptionist.waitUntilSeated(level);
    require(patient, "nobody sat down");
    return *patient;
}

void ClinicTest::tapPatient(int level) {
    require(receptionist.tapPatient(level), "nobody sat down");
}
