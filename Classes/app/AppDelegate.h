#pragma once

#include "engine/core/Application.h"

/// Starts the game, and answers its going to the background and coming back.
class AppDelegate : public vx::Application {
public:
    vx::SurfaceFormat getSurfaceFormat() const override;
    /// Sets up the screen and shows the logo, which leads on to the title screen.
    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;

    /// What any first scene needs: a view, the design box fitted into it, and the frame rate. False
    /// when the host has opened no view and none can be opened.
    bool setUpScreen();
    void enterHomeScene();
};
