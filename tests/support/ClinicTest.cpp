#include "tests/support/ClinicTest.h"

using namespace vx;

HomeScene& ClinicTest::waitForTitle() {
    HomeScene& home = waitFor<HomeScene>();
    require(player.waitUntil([] { return findVisible("btn_play"); }), "no play button came");
    player.wait(1);
    return home;
}

void ClinicTest::pressPlay() {
    player.tap(dynamic_cast<Bone&>(node("btn_play")).getDisplayNode()->getWorldBox().center());
}

Person* ClinicTest::patientFor(int level) {
    for (Person* person : findAll<Person>()) {
        if (person->getLevelIndex() == level) return person;
    }
    return nullptr;
}

Person& ClinicTest::waitUntilSeated(int level) {
    const auto isSeated = [level] {
        return patientFor(level) && patientFor(level)->getClickEnable();
    };
    require(player.waitUntil(isSeated), "nobody sat down");
    return *patientFor(level);
}

void ClinicTest::tapPatient(int level) {
    constexpr Vec2 HEAD_TO_TUMMY{0, -170};
    player.tap(waitUntilSeated(level).getWorldPosition() + HEAD_TO_TUMMY);
}
