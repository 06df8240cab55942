#pragma once

#include "Classes/clinic/HomeScene.h"
#include "Classes/clinic/WaitingRoomScene.h"
#include "tests/support/GameTest.h"
#include "tools/players/Receptionist.h"

/// The game, with the ways through its title screen and waiting room.
class ClinicTest : public GameTest {
protected:
    /// Waits until the title screen's logo has come in and its buttons work.
    HomeScene& waitForTitle();
    void pressPlay();

    static Person* patientFor(int level) { return Receptionist::patientFor(level); }
    Person& waitUntilSeated(int level);
    void tapPatient(int level);

private:
    Receptionist receptionist{player};
};
