#pragma once

#include "Classes/minigames/MiniGameLayer.h"
#include "Classes/minigames/SteppingColumn.h"

/// The squirrel climb: each tap brings the next branch down, and has to be on that branch's side.
class Ladder : public MiniGameLayer {
public:
    /// The names of the trunks, after the side of their branch, and of the squirrel.
    static constexpr const char* LEFT_SIDE = "LEFT_SIDE";
    static constexpr const char* RIGHT_SIDE = "RIGHT_SIDE";

    static Ladder* create() { return vx::create<Ladder>(); }
    bool init() override;

    int getCurrency() const override { return score / 50 * 10; }

private:
    bool generateBranches(int index);
    void addBranch(vx::Sprite& trunk, bool left);
    bool initModel();
    void setTouchEnable();
    void moveDownward(bool left);
    void jumpEnd(bool left, bool branchLeft);
    void fall();

    SteppingColumn trees{"Tree.png", 1};
    namespaceBQ::RecyclableNode<vx::Sprite*> branchPool;  ///< They keep their fruit.
    vx::Sprite* squirrel = nullptr;
};
