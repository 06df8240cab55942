/*
 * Starts a JVM inside the test program and passes commands to a Java class, TestHost. The public
 * methods turn into lists of words for perform(), which sends them as byte arrays from a
 * short-lived attached thread and gets back a reply that starts with '+' on success. One JVM
 * serves the whole process, while a JavaHost starts and stops the Java side around a test. The
 * JVM's messages gather in a shared text, and the destructor fails the test if any are left.
 */
#include "tests/java/JavaHost.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

#include "Classes/services/HostActivityJNI.h"

// The JVM raises and handles segmentation faults as part of its normal work, and frees little
// before the process ends.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:use_sigaltstack=0";
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\nleak:libjava.so\nleak:libzip.so\n";
}

namespace {

// The JVM may print from any of its threads while a test reads, so the text is touched only under
// this lock.
std::mutex warningsMutex;
std::string warnings;

/// Takes the place of the JVM's own printing, so that the test gets to see it.
jint JNICALL keepWarning(FILE* stream, const char* format, va_list arguments) {
    char text[1024];
    // A longer message is cut to 1023 characters, on the stream as well.
    std::vsnprintf(text, sizeof text, format, arguments);
    std::fputs(text, stream);
    std::fflush(stream);
    const std::lock_guard lock(warningsMutex);
    warnings += text;
    return 0;
}

JavaVM* createMachine() {
    const auto option = [](const char* text, void* extra = nullptr) {
        return JavaVMOption{const_cast<char*>(text), extra};
    };
    JavaVMOption options[] = {
        option("vfprintf", reinterpret_cast<void*>(&keepWarning)),
        option("-Xcheck:jni"),
        option("-Djava.class.path=" TEST_HOST_JAR),
        // Small and quick to start, with the process's signals and /tmp left alone.
        option("-Xint"),
        option("-Xmx64m"),
        option("-Xrs"),
        option("-XX:+UseSerialGC"),
        option("-XX:-UsePerfData"),
    };
    // The last value makes the JVM refuse to start when it does not know an option, instead of
    // ignoring it.
    JavaVMInitArgs arguments{JNI_VERSION_1_6, std::size(options), options, JNI_FALSE};

    // Not on the test's thread, which the bridge has to attach by itself.
    JavaVM* machine = nullptr;
    std::thread([&] {
        void* env = nullptr;
        // Creating the JVM attaches the creating thread, which has to be detached before it ends.
        if (JNI_CreateJavaVM(&machine, &env, &arguments) == JNI_OK) machine->DetachCurrentThread();
    }).join();
    if (!machine) throw std::runtime_error("the JVM did not start");
    return machine;
}

JavaVM* machine() {
    // A process can have only one JVM, so it is made on first use and kept for all tests.
    static JavaVM* const theOnlyOne = createMachine();
    return theOnlyOne;
}

// Words cross as raw bytes because JNI's own string functions use modified UTF-8, which would
// change a NUL or a character beyond U+FFFF.
jobjectArray toByteArrays(JNIEnv* env, const std::vector<std::string>& words) {
    const jobjectArray arrays = env->NewObjectArray(words.size(), env->FindClass("[B"), nullptr);
    jsize index = 0;
    for (const std::string& word : words) {
        const jbyteArray bytes = env->NewByteArray(word.size());
        env->SetByteArrayRegion(bytes, 0, word.size(), reinterpret_cast<const jbyte*>(word.data()));
        env->SetObjectArrayElement(arrays, index++, bytes);
    }
    return arrays;
}

std::string callTestHost(JNIEnv* env, const std::vector<std::string>& command) {
    const jclass host = env->FindClass("com/vexal/dental/testhost/TestHost");
    const jmethodID perform = env->GetStaticMethodID(host, "perform", "([[B)[B");
    const auto bytes = static_cast<jbyteArray>(
        env->CallStaticObjectMethod(host, perform, toByteArrays(env, command)));
    if (env->ExceptionCheck()) {
        // Besides printing the exception, this clears it, so that the thread can detach with
        // nothing pending.
        env->ExceptionDescribe();
        // The leading '-' makes perform() report the command as failed.
        return "-the test host threw";
    }
    std::string reply(env->GetArrayLength(bytes), '\0');
    env->GetByteArrayRegion(bytes, 0, reply.size(), reinterpret_cast<jbyte*>(reply.data()));
    return reply;
}

}  // namespace

JavaHost::JavaHost() {
    // This program is linked to the same file, so Java finds the natives in the copy under test.
    perform({"load", VEXAL_LIBRARY});
    perform({"start"});
    onJavaThread([](JNIEnv* env) { HostActivityJNI::getInstance()->init(env); });
}

JavaHost::~JavaHost() {
    // Stopping comes first, so that warnings raised by it count as well.
    perform({"stop"});
    EXPECT_EQ(takeWarnings(), "");
}

JavaHost::Calls JavaHost::takeCalls() {
    std::istringstream lines(perform({"takeCalls"}));
    Calls calls;
    for (std::string call; std::getline(lines, call);) calls.push_back(call);
    return calls;
}

void JavaHost::answer(const std::string& method, const std::string& value) {
    perform({"answer", method, value});
}

void JavaHost::report(const std::string& service, const std::string& native,
                      std::vector<std::string> arguments) {
    // The arguments end up after the names: report, RectAdsJni, nativeOnRectFailed, no fill.
    arguments.insert(arguments.begin(), {"report", service, native});
    perform(arguments);
}

void JavaHost::openAd(const std::string& kind) {
    report(kind + "AdsJni", "nativeOn" + kind + "Expanded");
}

void JavaHost::closeAd(const std::string& kind) {
    report(kind + "AdsJni", "nativeOn" + kind + "Collapsed");
}

std::string JavaHost::perform(const std::vector<std::string>& command) {
    std::string reply;
    // The thread has been joined when this returns, so the reply can be read without a lock.
    onJavaThread([&](JNIEnv* env) { reply = callTestHost(env, command); });
    EXPECT_TRUE(reply.starts_with('+')) << command.front() << " failed: " << reply;
    // A failed command marks the test as failed but does not stop it, and the caller still gets
    // the text after the sign.
    return reply.substr(1);
}

void JavaHost::onJavaThread(const std::function<void(JNIEnv*)>& work) {
    // machine() is evaluated on the calling thread, so a JVM that does not start throws to the
    // caller. Thrown inside the new thread, the exception would end the program. The join makes
    // the captured references last long enough.
    std::thread([&, java = machine()] {
        void* env = nullptr;
        ASSERT_EQ(java->AttachCurrentThread(&env, nullptr), JNI_OK);
        work(static_cast<JNIEnv*>(env));
        // Detaching also frees the local references that the work has left behind.
        java->DetachCurrentThread();
    }).join();
}

std::string JavaHost::takeWarnings() {
    const std::lock_guard lock(warningsMutex);
    return std::exchange(warnings, {});
}
