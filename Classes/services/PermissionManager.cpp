/*
 * Sends permission requests to Java and posts the answers to the main thread.
 */
#include "Classes/services/PermissionManager.h"

#include "Classes/libs/CallIfSet.h"
#include "Classes/services/ServicesJNI.h"
#include "engine/core/MainThread.h"

void PermissionManager::requestRuntimePermissions(int requestCode, std::int64_t permissions) {
    PermissionJNI::getInstance()->call("requestRuntimePermissions", requestCode, permissions);
}

void PermissionManager::reportGranted(int requestCode, bool granted) {
    // Both values are captured by copy, because the native call may have returned before this
    // runs.
    vx::postToMainThread([=, this] { callIfSet(onGranted, requestCode, granted); });
}
