/*
 * Looks up buttons and patients in the running scene and taps them through the player, stepping
 * the engine while a patient is not yet ready.
 */
#include "tools/players/Receptionist.h"

#include "tools/SceneTree.h"

using namespace vx;

bool Receptionist::pressPlay() {
    // A missing node and one that is no Bone both give null, so neither is tapped.
    const auto* button = dynamic_cast<Bone*>(findTopmost("btn_play"));
    if (button) player.tap(button->getDisplayNode()->getWorldBox().center());
    return button != nullptr;
}

Person* Receptionist::patientFor(int level) {
    for (Person* person : findAll<Person>()) {
        if (person->getLevelIndex() == level) return person;
    }
    return nullptr;
}

Person* Receptionist::waitUntilSeated(int level) {
    const auto isSeated = [level] {
        // Searched afresh after each step, as the patient may not exist yet.
        return patientFor(level) && patientFor(level)->getClickEnable();
    };
    return player.waitUntil(isSeated) ? patientFor(level) : nullptr;
}

bool Receptionist::tapPatient(int level) {
    // Added to the position: a patient at (400, 500) is tapped at (400, 330).
    constexpr Vec2 HEAD_TO_TUMMY{0, -170};
    const Person* patient = waitUntilSeated(level);
    if (patient) player.tap(patient->getWorldPosition() + HEAD_TO_TUMMY);
    return patient != nullptr;
}
