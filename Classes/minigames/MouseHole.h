#pragma once

#include <string>

#include "engine/armature/Armature.h"

enum class MouseHoleType { None = 0, Character = 1, Bomb = 2 };

/// A hole of the whack-a-mole game. Its occupant rises, waits a second and sinks unless it is hit.
class MouseHole : public vx::Node {
public:
    enum class State { Idle = 0, Rising = 1, Sinking = 2, Waiting = 3, Hit = 4 };

    /// The three texts after the rig's name are the occupant's movements.
    static MouseHole* create(const std::string& armatureName, const std::string& appear,
                             const std::string& disappear, const std::string& hit) {
        return vx::create<MouseHole>(armatureName, appear, disappear, hit);
    }
    using Node::init;
    virtual bool init(const std::string& armatureName, const std::string& appear,
                      const std::string& disappear, const std::string& hit);

    /// That of the last occupant, also once the hole is empty again.
    MouseHoleType getHoleType() const { return holeType; }
    void setHoleType(MouseHoleType type) { holeType = type; }
    void setHole(MouseHoleType type, const std::string& appear, const std::string& disappear,
                 const std::string& hit);

    State getHoleState() const { return holeState; }
    bool canBeHit() const { return holeState == State::Rising || holeState == State::Waiting; }
    /// Where a touch counts as a blow on it, in its parent's space.
    vx::Rect getTouchRect() const;

    void appear() { enter(State::Rising, appearName); }
    void onhit();

private:
    void changeHoleWait();
    void changeHoleDisappear() { enter(State::Sinking, disappearName); }
    void changeHoleNormal();
    /// Does nothing without a movement.
    void enter(State state, const std::string& movement);
    void onMovementEnd(const std::string& movement);

    vx::Armature* armature = nullptr;
    std::string appearName;
    std::string disappearName;
    std::string hitName;
    State holeState = State::Idle;
    MouseHoleType holeType = MouseHoleType::None;
};
