/*
 * Converts C++ values into jvalue arguments for JNI calls, and Java strings and lists back into
 * C++ ones. Text crosses as UTF-16 in both directions. The object conversions first look for a
 * pending exception and return null if there is one, so several can run in a row before a single
 * check. The local references they make live until the enclosing frame is popped, unless a loop
 * here deletes them earlier.
 */
#include "Classes/services/JavaValues.h"

#include "Classes/services/Utf16.h"
#include "engine/core/Log.h"

namespace {

/// More than any one call of the bridge holds at a time.
constexpr jint LOCAL_REFERENCES = 16;

}  // namespace

LocalFrame::LocalFrame(JNIEnv* env)
    : env(env), pushed(env->PushLocalFrame(LOCAL_REFERENCES) == JNI_OK) {
    // A failed push leaves an exception pending, and most JNI calls are forbidden until it is
    // cleared.
    clearException(env, "PushLocalFrame");
}

LocalFrame::~LocalFrame() {
    // After a failed push there is no frame of our own, and popping would release the caller's
    // references.
    if (pushed) env->PopLocalFrame(nullptr);
}

bool clearException(JNIEnv* env, const char* culprit) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    vx::logTagged(JNI_LOG_TAG, "Java exception in %s", culprit);
    return true;
}

jvalue toJava(JNIEnv*, bool value) {
    return {.z = value};
}

jvalue toJava(JNIEnv*, int value) {
    return {.i = value};
}

jvalue toJava(JNIEnv*, std::int64_t value) {
    return {.j = value};
}

jvalue toJava(JNIEnv* env, const std::string& text) {
    if (env->ExceptionCheck()) return {.l = nullptr};
    const std::u16string units = toUtf16(text);
    return {.l = env->NewString(reinterpret_cast<const jchar*>(units.data()),
                                static_cast<jsize>(units.size()))};
}

jvalue toJava(JNIEnv* env, const StringMap& map) {
    const jclass type = env->ExceptionCheck() ? nullptr : env->FindClass("java/util/HashMap");
    if (!type) return {.l = nullptr};
    const jmethodID put =
        env->GetMethodID(type, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
    const jobject hashMap = env->NewObject(type, env->GetMethodID(type, "<init>", "()V"));
    for (const auto& [key, value] : map) {
        const jvalue entry[] = {toJava(env, key), toJava(env, value)};
        // An exception from put() also ends the loop here: the next toJava() calls see it and
        // return null.
        if (env->ExceptionCheck()) break;
        env->DeleteLocalRef(env->CallObjectMethodA(hashMap, put, entry));
        // Freed per entry because the map's size has no limit: 20 entries would otherwise hold 40
        // strings, against the 16 references a frame reserves.
        for (const jvalue& text : entry) env->DeleteLocalRef(text.l);
    }
    return {.l = hashMap};
}

std::string toText(JNIEnv* env, jobject string) {
    if (!string) return {};
    const jsize length = env->GetStringLength(static_cast<jstring>(string));
    // The length counts UTF-16 units, not characters; an emoji outside the basic plane takes two.
    std::u16string units(length, u'\0');
    env->GetStringRegion(static_cast<jstring>(string), 0, length,
                         reinterpret_cast<jchar*>(units.data()));
    return toUtf8(units);
}

std::vector<std::string> toTexts(JNIEnv* env, jobject list) {
    if (!list) return {};
    const jclass type = env->GetObjectClass(list);
    const jmethodID get = env->GetMethodID(type, "get", "(I)Ljava/lang/Object;");
    const jint size = env->CallIntMethod(list, env->GetMethodID(type, "size", "()I"));
    if (clearException(env, "size")) return {};

    std::vector<std::string> texts;
    for (jint index = 0; index < size; ++index) {
        const jobject entry = env->CallObjectMethod(list, get, index);
        // A failure midway drops the texts read so far, so callers never get part of a list.
        if (clearException(env, "get")) return {};
        // A null entry becomes an empty text, which keeps the indexes equal to those of the Java
        // list.
        texts.push_back(toText(env, entry));
        env->DeleteLocalRef(entry);
    }
    return texts;
}
