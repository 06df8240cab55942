#pragma once

#include <jni.h>

#include <atomic>

#include "Classes/libs/SingleTon.h"
#include "Classes/services/JNIHelper.h"

/// Calls into the application's activity, `com.vexal.dental.AppActivity`.
class HostActivityJNI : public SingleTon<HostActivityJNI> {
public:
    /// For the app-init entry; null does nothing. The class has to be found there, because a
    /// thread attached from the native side does not see the application's classes.
    void init(JNIEnv* env);

    void showPravicyPage();

private:
    JavaMachine machine;
    std::atomic<jclass> activityClass = nullptr;
};
