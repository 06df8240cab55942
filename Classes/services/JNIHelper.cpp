/*
 * Finds the JNIEnv of the calling thread from a stored JavaVM, attaching the thread if Java does
 * not know it yet.
 */
#include "Classes/services/JNIHelper.h"

#include "Classes/services/ServiceTypes.h"
#include "engine/core/Log.h"

namespace {

/// Detaches its thread when that ends, as Java requires of every thread attached to it.
struct Attachment {
    JavaVM* machine = nullptr;

    ~Attachment() {
        if (machine) machine->DetachCurrentThread();
    }
};

JNIEnv* attachThisThread(JavaVM* machine) {
    char name[] = "NativeThread";
    JavaVMAttachArgs arguments{JNI_VERSION_1_6, name, nullptr};
    void* env = nullptr;
    if (machine->AttachCurrentThread(&env, &arguments) != JNI_OK) return nullptr;
    // Constructed only on threads attached here, so a thread that Java owns is not detached by it.
    thread_local Attachment attachment;
    attachment.machine = machine;
    return static_cast<JNIEnv*>(env);
}

}  // namespace

void JavaMachine::keepMachineOf(JNIEnv* env) {
    JavaVM* found = nullptr;
    if (env->GetJavaVM(&found) != JNI_OK) return vx::logTagged(JNI_LOG_TAG, "get JavaVM Failed!");
    machine = found;
}

JNIEnv* JavaMachine::getJNIEnv() const {
    // One read of the atomic, so forgetMachine on another thread cannot null the pointer between
    // the check and its use.
    JavaVM* const kept = machine;
    if (!kept) return nullptr;
    void* env = nullptr;
    if (kept->GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED) return attachThisThread(kept);
    return static_cast<JNIEnv*>(env);
}
