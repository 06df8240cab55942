#pragma once

#include "Classes/clinic/Person.h"
#include "tools/players/Player.h"

/// Takes a `Player` through the title screen and the waiting room. Levels count from 0.
class Receptionist {
public:
    explicit Receptionist(Player& player) : player(player) {}

    /// False when no play button shows.
    bool pressPlay();

    /// Who has the sofa of that treatment, or null.
    static Person* patientFor(int level);
    /// Null when nobody sits down there.
    Person* waitUntilSeated(int level);
    /// The same, and taps that patient.
    bool tapPatient(int level);

private:
    Player& player;
};
