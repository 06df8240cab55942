#pragma once

#include <cstdint>
#include <functional>

#include "Classes/libs/SingleTon.h"

/// Asks the player for the phone's runtime permissions.
class PermissionManager : public SingleTon<PermissionManager> {
public:
    void requestRuntimePermissions(int requestCode, std::int64_t permissions);

    /// Hands the answer over from any thread; the callback hears it on the main thread.
    void reportGranted(int requestCode, bool granted);

    std::function<void(int requestCode, bool granted)> onGranted;
};
