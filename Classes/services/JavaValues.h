#pragma once

#include <jni.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/services/ServiceTypes.h"

/// Releases every local reference made during its life. The main thread never returns to Java, so
/// nothing else would.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env);
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame();

private:
    JNIEnv* env;
    bool pushed;
};

/// Logs and clears a pending Java exception; true when `culprit` had thrown one.
bool clearException(JNIEnv* env, const char* culprit);

// Arguments for a Java call. Objects are local references. A conversion that fails leaves its
// exception pending, and those after it do nothing.
jvalue toJava(JNIEnv* env, bool value);
jvalue toJava(JNIEnv* env, int value);
jvalue toJava(JNIEnv* env, std::int64_t value);
jvalue toJava(JNIEnv* env, const std::string& text);
jvalue toJava(JNIEnv* env, const StringMap& map);
jvalue toJava(JNIEnv* env, const char* text) = delete;  ///< It would be taken for a bool.

/// The text of a Java string; empty for null.
std::string toText(JNIEnv* env, jobject string);
/// The texts of a Java list of strings; none for null or for a list that throws.
std::vector<std::string> toTexts(JNIEnv* env, jobject list);
