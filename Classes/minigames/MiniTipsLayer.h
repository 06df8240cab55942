#pragma once

#include <string>

#include "Classes/libs/kfr_extends/CoverLayer.h"

/// Shows and speaks a game's rules. A tap starts the count-down, at whose end it closes.
class MiniTipsLayer : public namespaceBQ::CoverLayer {
public:
    /// `index` is that of a game in the chooser's table.
    static MiniTipsLayer* create(int index) { return vx::create<MiniTipsLayer>(index); }
    using CoverLayer::init;
    virtual bool init(int index);

    bool isWaitingForTap() const { return tapEnabled; }

    void onTransitionEnd() override;

private:
    static constexpr int COUNTDOWN_STEPS = 5;

    void playEnterAnim();
    void onTap();
    void countDown();

    bool enterAnimPlayed = false;
    bool tapEnabled = false;
    vx::Widget* boxTips = nullptr;
    vx::Widget* iconAnimal = nullptr;
    int countdownStep = COUNTDOWN_STEPS;
    std::string voicePath;
};
