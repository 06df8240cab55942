#pragma once

#include <string>

#include "Classes/libs/kfr_extends/BQWidgetLayer.h"

namespace namespaceBQ {

/// The base of the treatments and the mini-games: a pause, and a tick every second.
class BaseGameLayer : public BQWidgetLayer {
public:
    /// An empty file name gives a game without widgets.
    virtual bool initWithUI(const std::string& file, bool enableTimeUpdate);
    /// Always fails: a game is set up by `initWithUI`.
    bool initWithFile(const std::string&) override { return false; }

    virtual int getLevelScore() = 0;
    virtual int getLevelEvaluation() = 0;
    virtual bool isGameSuccess() = 0;

    /// Freezes the layer's own timers and listeners, but neither its actions nor its children. The
    /// pause holds when the layer enters the scene. False when it was paused already.
    virtual bool pauseGame();
    /// The next tick comes a full second later. False when it was not paused.
    virtual bool resumeGame();
    bool isPaused() const { return paused; }

    virtual void resetGame() {}
    virtual void finishGame() {}
    virtual void nextLevel() {}

    virtual void timeUpdate(float seconds);
    void setTimeUpdateEnable(bool enable);

    void onEnter() override;

protected:
    int timeLeft = 0;  ///< In seconds. Subclasses keep this and `finished`.
    bool paused = false;
    bool finished = false;
    bool timeUpdateEnabled = false;
};

}  // namespace namespaceBQ
