#pragma once

#include <jni.h>

/// The host calls this once the library is loaded. It installs the application object. `env` is
/// null where there is no Java.
extern "C" JNIEXPORT void vexal_app_init(JNIEnv* env);
