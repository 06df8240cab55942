#pragma once

#include <string>

#include "Classes/minigames/FloatingLabel.h"
#include "Classes/minigames/MiniGameAssets.h"
#include "Classes/minigames/MiniGameLayer.h"
#include "Classes/minigames/SteppingColumn.h"

/// The frog jump: a tap on a leaf of the next row is a jump, and a tap on the water is the end. A
/// leaf that carries a bell is named after the bell's frame.
class FrogJump : public MiniGameLayer {
public:
    static FrogJump* create() { return vx::create<FrogJump>(); }
    bool init() override;
    ~FrogJump() override;

    int getCurrency() const override { return score / 75 * 10; }

private:
    static constexpr int NO_COLUMN = -1;

    /// A leaf that has a column to avoid is the second of its row, and carries a bell.
    bool generateLeaves(int row, bool centred, int avoid);
    bool initModel();
    void setTouchEnable();
    void jumpOnto(vx::Sprite& leaf);
    void moveDownward(vx::Vec2 target);
    void jumpEnd();
    void fallIn(vx::Vec2 point);
    void showTimeLable(const std::string& text);

    SteppingColumn leaves{"heye.png", 0};
    vx::Sprite* frog = nullptr;
    vx::Sprite* frogJumping = nullptr;
    FloatingLabel timeLabel{GAIN_FONT};
};
