#pragma once

#include <functional>

#include "Classes/app/HeldFiles.h"
#include "engine/scene/Layer.h"

/// The logo at start-up. Its time counts from the end of its scene's transition.
class StudioLoadingLayer : public vx::Layer {
public:
    static StudioLoadingLayer* create() { return vx::create<StudioLoadingLayer>(); }
    bool init() override;

    virtual void setDisplayTime(float seconds) { displayTime = seconds; }
    virtual float getDisplayTime() const { return displayTime; }

    /// Calls `completionCallback` after this time.
    void dismiss(float seconds);

    void onTransitionEnd() override;

    std::function<void()> completionCallback;
    /// What is decoded ahead for the screen after it, held while the logo shows.
    HeldFiles heldFiles;

private:
    void initUI();

    float displayTime = 5.0f;
};
