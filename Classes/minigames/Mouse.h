#pragma once

#include <vector>

#include "Classes/minigames/FloatingLabel.h"
#include "Classes/minigames/MiniGameAssets.h"
#include "Classes/minigames/MiniGameLayer.h"
#include "Classes/minigames/MouseHole.h"

/// Whack-a-mole: characters and bombs rise from nine holes. A hit character scores, and a hit bomb
/// ends the game.
class Mouse : public MiniGameLayer {
public:
    static Mouse* create() { return vx::create<Mouse>(); }
    bool init() override;

    int getCurrency() const override { return score / 3; }

private:
    bool initHoles();
    void gameStart() override;
    void generateGears();
    /// The first idle one from a random start; null when all are busy.
    MouseHole* pickIdleHole() const;

    void strike(MouseHole* hole);
    void showHammer(MouseHole* hole);
    void touchBomb(MouseHole* hole);
    void touchCharacter(MouseHole* hole);
    void showLabel(MouseHole* hole, const std::string& text);

    std::vector<vx::RefPtr<MouseHole>> holes;
    vx::Armature* hammer = nullptr;
    FloatingLabel scoreLabel{GAIN_FONT};
};
