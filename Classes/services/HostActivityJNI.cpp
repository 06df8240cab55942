/*
 * Opens the privacy page of the application's activity. init must come first and keeps the machine
 * and the class; showPravicyPage then asks the class for its current activity on each call instead
 * of holding one, and gives up at the first step that fails.
 */
#include "Classes/services/HostActivityJNI.h"

#include "Classes/services/JavaValues.h"

namespace {

constexpr const char* ACTIVITY_CLASS = "com/vexal/dental/AppActivity";
constexpr const char* MAIN_ACTIVITY = "mainActivity";
constexpr const char* SHOW_PRIVACY_PAGE = "showPravicyPage";

jobject findActivity(JNIEnv* env, jclass type) {
    const jmethodID getter = env->GetStaticMethodID(type, MAIN_ACTIVITY, "()Ljava/lang/Object;");
    if (clearException(env, MAIN_ACTIVITY)) return nullptr;
    const jobject activity = env->CallStaticObjectMethod(type, getter);
    if (clearException(env, MAIN_ACTIVITY)) return nullptr;
    // IsInstanceOf also accepts null, so a missing activity comes back as null here and the
    // caller's check catches it.
    return env->IsInstanceOf(activity, type) ? activity : nullptr;
}

}  // namespace

void HostActivityJNI::init(JNIEnv* env) {
    if (!env || activityClass) return;
    machine.keepMachineOf(env);
    const LocalFrame frame(env);
    const jclass found = env->FindClass(ACTIVITY_CLASS);
    if (clearException(env, ACTIVITY_CLASS)) return;
    // A local reference would end with this call; the global one also works later and on other
    // threads.
    activityClass = static_cast<jclass>(env->NewGlobalRef(found));
}

void HostActivityJNI::showPravicyPage() {
    JNIEnv* env = activityClass ? machine.getJNIEnv() : nullptr;
    if (!env) return;
    const LocalFrame frame(env);
    const jobject activity = findActivity(env, activityClass);
    if (!activity) return;
    const jmethodID show = env->GetMethodID(activityClass, SHOW_PRIVACY_PAGE, "()V");
    if (show) env->CallVoidMethod(activity, show);
    // Also clears the error that GetMethodID leaves when the method is missing.
    clearException(env, SHOW_PRIVACY_PAGE);
}
