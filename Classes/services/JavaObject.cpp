/*
 * Holds a Java object with its resolved method ids and runs calls on it by operation name. init
 * resolves the whole table and swaps object and ids in together. Each call builds an Invocation,
 * which copies what it needs under the mutex, runs the Java method unlocked and turns the result
 * into a C++ value. Exceptions are cleared along the way, because most JNI functions may not be
 * called while one is pending.
 */
#include "Classes/services/JavaObject.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "engine/core/Log.h"

using namespace vx;

JavaObject::JavaObject(const JavaMachine& machine, std::string name, WhenOff whenOff,
                       std::span<const JavaMethod> methods)
    : machine(machine), name(std::move(name)), whenOff(whenOff), methods(methods) {}

void JavaObject::init(JNIEnv* env, jobject instance) {
    const LocalFrame frame(env);
    std::optional<std::vector<jmethodID>> found = findMethods(env, instance);
    // One missing method turns the service off and also drops the object held before.
    if (!found) return release(env);

    const jobject kept = env->NewGlobalRef(instance);
    if (!kept) logTagged(JNI_LOG_TAG, "Cache JNI jobject Java Failed!");
    // A null reference is held all the same; an Invocation then finds no object and treats the
    // service as off.
    hold(env, kept, std::move(*found));
}

void JavaObject::release(JNIEnv* env) {
    hold(env, nullptr, {});
}

std::optional<std::vector<jmethodID>> JavaObject::findMethods(JNIEnv* env, jobject instance) const {
    const jclass type = instance ? env->GetObjectClass(instance) : nullptr;
    if (!type) {
        logMissingClass();
        return std::nullopt;
    }
    std::vector<jmethodID> found;
    for (const JavaMethod& method : methods) {
        found.push_back(env->GetMethodID(type, method.name, method.signature));
        if (found.back()) continue;
        // GetMethodID leaves an error pending when it finds nothing.
        env->ExceptionClear();
        logMissingMethod(method);
        return std::nullopt;
    }
    return found;
}

// Deletes under the lock, so an Invocation cannot make its local reference from a global one
// already deleted.
void JavaObject::hold(JNIEnv* env, jobject globalReference, std::vector<jmethodID> methodIds) {
    const std::lock_guard lock(mutex);
    if (object) env->DeleteGlobalRef(object);
    object = globalReference;
    ids = std::move(methodIds);
}

// Cuts the name at its last JNI: BannerAdsJNI is logged as BannerAds, and a name without JNI stays
// whole.
void JavaObject::logMissingClass() const {
    // The line names the service, not its native half.
    const std::string service = name.substr(0, name.rfind("JNI"));
    logTagged(JNI_LOG_TAG, "initial JNI %s class Failed!", service.c_str());
}

void JavaObject::logMissingMethod(const JavaMethod& method) const {
    logTagged(JNI_LOG_TAG, "JNI get Java method %s Failed!", method.name);
}

JavaObject::Invocation::Invocation(const JavaObject& service, std::string_view operation)
    : env(service.machine.getJNIEnv()) {
    const auto method = std::ranges::find(service.methods, operation, &JavaMethod::operation);
    if (env && method != service.methods.end()) {
        // Local references made during the call belong to this frame and end with the Invocation.
        frame.emplace(env);
        methodName = method->name;
        // Held just for the two copies; holding it while Java runs would deadlock if Java handed
        // over a new object from within the call.
        const std::lock_guard lock(service.mutex);
        if (service.object) {
            target = env->NewLocalRef(service.object);
            // The ids follow the order of the table: show is at index 2 in the ad tables, so its
            // id is ids[2].
            id = service.ids[method - service.methods.begin()];
        }
    }
    // An operation name that is not in the table ends here too, just like a service that is off.
    if (target || service.whenOff == WhenOff::Silent) return;
    logTagged(JNI_LOG_TAG, "%s::%s() failed!", service.name.c_str(),
              std::string(operation).c_str());
}

template <class Value>
Value JavaObject::Invocation::invoke(Value (JNIEnv::*caller)(jobject, jmethodID, const jvalue*),
                                     const jvalue* arguments) {
    // An argument may have failed to convert.
    if (clearException(env, methodName)) return Value();
    if constexpr (std::is_void_v<Value>) {
        (env->*caller)(target, id, arguments);
        clearException(env, methodName);
    } else {
        const Value value = (env->*caller)(target, id, arguments);
        // After an exception the returned value means nothing, so a default replaces it.
        return clearException(env, methodName) ? Value() : value;
    }
}

jobject JavaObject::Invocation::invokeForObject(const jvalue* arguments) {
    const jobject result = invoke(&JNIEnv::CallObjectMethodA, arguments);
    // Also logged after an exception, since invoke then gives null.
    if (!result) logTagged(JNI_LOG_TAG, "Method %s return NULL!", methodName);
    return result;
}

template <class Result>
Result JavaObject::Invocation::run(const jvalue* arguments) {
    if constexpr (std::is_void_v<Result>) {
        invoke(&JNIEnv::CallVoidMethodA, arguments);
    } else if constexpr (std::is_same_v<Result, bool>) {
        return invoke(&JNIEnv::CallBooleanMethodA, arguments) != JNI_FALSE;
    } else if constexpr (std::is_same_v<Result, int>) {
        return invoke(&JNIEnv::CallIntMethodA, arguments);
    } else if constexpr (std::is_same_v<Result, float>) {
        return invoke(&JNIEnv::CallFloatMethodA, arguments);
    } else if constexpr (std::is_same_v<Result, std::string>) {
        return toText(env, invokeForObject(arguments));
    } else {
        return toTexts(env, invokeForObject(arguments));
    }
}

// run is defined in this file but used by the call template in the header, so a new result type
// needs an instantiation here as well as a branch in run.
template void JavaObject::Invocation::run(const jvalue*);
template bool JavaObject::Invocation::run(const jvalue*);
template int JavaObject::Invocation::run(const jvalue*);
template float JavaObject::Invocation::run(const jvalue*);
template std::string JavaObject::Invocation::run(const jvalue*);
template std::vector<std::string> JavaObject::Invocation::run(const jvalue*);
