#pragma once

#include <jni.h>

#include <atomic>

#include "Classes/libs/SingleTon.h"

/// Remembers the Java virtual machine, so that any thread can call into it later.
class JavaMachine {
public:
    void keepMachineOf(JNIEnv* env);
    void forgetMachine() { machine = nullptr; }

    /// The calling thread's environment; null while no machine is kept. A thread that Java does not
    /// know yet is attached, and detached again when it ends.
    JNIEnv* getJNIEnv() const;

private:
    std::atomic<JavaVM*> machine = nullptr;
};

/// The services bridge's machine, kept when an ad class or the analytics class hands itself over.
class JNIHelper : public JavaMachine, public SingleTon<JNIHelper> {};

/// The older bridge's machine, kept while the launch activity lives.
class BQ_JNI_Helper : public JavaMachine, public SingleTon<BQ_JNI_Helper> {};
