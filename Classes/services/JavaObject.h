#pragma once

#include <jni.h>

#include <array>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Classes/services/JNIHelper.h"
#include "Classes/services/JavaValues.h"

/// A row of a service's method table.
struct JavaMethod {
    const char* name;
    const char* signature;
    const char* operation = name;  ///< What the native side calls it, in `call` and in the log.
};

/// The native half of a service: the Java object that was handed over, and its method table.
/// Without an object that answers the whole table the service is off: calls do nothing and give
/// false, 0 or empty results. Any thread may use it, and no exception is ever left pending.
class JavaObject {
public:
    /// Takes `instance` in place of the object held so far.
    void init(JNIEnv* env, jobject instance);
    void release(JNIEnv* env);

    template <class Result = void, class... Arguments>
    Result call(std::string_view operation, const Arguments&... arguments) const {
        Invocation invocation(*this, operation);
        if (!invocation.isPossible()) return Result();
        const std::array<jvalue, sizeof...(Arguments)> values{toJava(invocation.env, arguments)...};
        return invocation.run<Result>(values.data());
    }

protected:
    /// Whether a call is logged when the service is off.
    enum class WhenOff { Silent, Logged };

    JavaObject(const JavaMachine& machine, std::string name, WhenOff whenOff,
               std::span<const JavaMethod> methods);
    virtual ~JavaObject() = default;

    virtual void logMissingClass() const;
    virtual void logMissingMethod(const JavaMethod& method) const;

private:
    /// One call. It has a reference of its own, so the object may be replaced while it runs.
    class Invocation {
    public:
        Invocation(const JavaObject& service, std::string_view operation);

        bool isPossible() const { return target != nullptr; }

        /// Defined for void, bool, int, float, a text and a list of texts.
        template <class Result>
        Result run(const jvalue* arguments);

        JNIEnv* const env;

    private:
        template <class Value>
        Value invoke(Value (JNIEnv::*caller)(jobject, jmethodID, const jvalue*),
                     const jvalue* arguments);
        jobject invokeForObject(const jvalue* arguments);

        std::optional<LocalFrame> frame;
        jobject target = nullptr;
        jmethodID id = nullptr;
        const char* methodName = nullptr;
    };

    std::optional<std::vector<jmethodID>> findMethods(JNIEnv* env, jobject instance) const;
    void hold(JNIEnv* env, jobject globalReference, std::vector<jmethodID> methodIds);

    const JavaMachine& machine;
    const std::string name;
    const WhenOff whenOff;
    const std::span<const JavaMethod> methods;

    mutable std::mutex mutex;  ///< Guards the two below; never held while Java code runs.
    jobject object = nullptr;  ///< It also keeps its class loaded, and with that the ids valid.
    std::vector<jmethodID> ids;
};
