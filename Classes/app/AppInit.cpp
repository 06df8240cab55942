/*
 * Hands the Java environment to HostActivityJNI, then installs the delegate that will launch the
 * game.
 */
#include "Classes/app/AppInit.h"

#include "Classes/app/AppDelegate.h"
#include "Classes/services/HostActivityJNI.h"
#include "engine/core/Log.h"

void vexal_app_init(JNIEnv* env) {
    vx::logTagged("main", "%s", __func__);
    HostActivityJNI::getInstance()->init(env);
    vx::Application::install(std::make_unique<AppDelegate>());
}
