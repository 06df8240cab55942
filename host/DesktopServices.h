#pragma once

#include "engine/core/Signal.h"

/// Stands in for the phone's services while it lives, so that no button is dead and nobody waits
/// for an ad that cannot come. Make it after the engine and before the launch.
class DesktopServices {
public:
    DesktopServices();
    ~DesktopServices();
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

private:
    vx::Subscription covers;
};
