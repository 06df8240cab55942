/*
 * Takes one hole through its round of rising, waiting, sinking and lying idle, which a blow cuts
 * short. The end of a movement, recognised by its name, leads to the next state.
 */
#include "Classes/minigames/MouseHole.h"

#include "engine/actions/Actions.h"

using namespace vx;

bool MouseHole::init(const std::string& armatureName, const std::string& appear,
                     const std::string& disappear, const std::string& hit) {
    armature = Armature::create(armatureName);
    if (!armature) return false;
    addChild(armature);
    armature->setMovementCallback([this](MovementEvent event, const std::string& movement) {
        if (event != MovementEvent::Start) onMovementEnd(movement);
    });
    setHole(MouseHoleType::None, appear, disappear, hit);
    changeHoleNormal();
    return true;
}

void MouseHole::setHole(MouseHoleType type, const std::string& appear, const std::string& disappear,
                        const std::string& hit) {
    setHoleType(type);
    appearName = appear;
    disappearName = disappear;
    hitName = hit;
}

Rect MouseHole::getTouchRect() const {
    // The node's scale plays no part: a hole at (300, 500) takes touches from (220, 380) to (380,
    // 540).
    constexpr Rect AROUND_THE_HOLE{{-80, -120}, {160, 160}};
    return {getPosition() + AROUND_THE_HOLE.origin, AROUND_THE_HOLE.size};
}

void MouseHole::onhit() {
    if (hitName.empty()) return;
    // Cancels the pending wait, which would otherwise start the sinking in the middle of the hit
    // movement.
    stopAllActions();
    enter(State::Hit, hitName);
}

void MouseHole::enter(State state, const std::string& movement) {
    if (movement.empty()) return;
    armature->play(movement, Armature::Loop::Once);
    holeState = state;
}

void MouseHole::onMovementEnd(const std::string& movement) {
    // "well_single" is none of the occupant's movements, so its events leave an idle hole idle.
    if (movement == appearName)
        changeHoleWait();
    else if (movement == disappearName || movement == hitName)
        changeHoleNormal();
}

void MouseHole::changeHoleWait() {
    constexpr float WAIT_SECONDS = 1.0f;
    runAction(act::after(WAIT_SECONDS, [this] { changeHoleDisappear(); }));
    holeState = State::Waiting;
}

void MouseHole::changeHoleNormal() {
    armature->play("well_single");
    holeState = State::Idle;
}
