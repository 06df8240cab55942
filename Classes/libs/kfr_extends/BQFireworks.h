#pragma once

#include "Classes/app/ScreenFiles.h"
#include "engine/scene/Layer.h"

namespace namespaceBQ {

/// Six bursts of fireworks over the screen. The layer stays, empty to the eye, when they are over.
class BQFireworks : public vx::Layer {
public:
    /// The sheet of its frames, for the table of the screen that shows it: held there, its frames
    /// outlive the release of unused files, and its picture is set aside and restored with it.
    static const ScreenFiles& getFiles();
    /// Loads the pictures in the background, ahead of their use.
    static void loadFinish();

    /// Loads the pictures at once if they are not there; null when they are missing.
    static BQFireworks* createFinish();
    bool initFinish();
};

}  // namespace namespaceBQ
