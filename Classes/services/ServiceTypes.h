#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

/// Text parameters by name; Java receives them as a HashMap.
using StringMap = std::map<std::string, std::string>;

/// The tag of every line that the bridge logs.
inline constexpr const char* JNI_LOG_TAG = "from jni";

/// Calls `callback` unless it is empty. It is taken by value, so it may replace or empty itself.
template <class Signature, class... Arguments>
void callIfSet(std::function<Signature> callback, Arguments&&... arguments) {
    if (callback) callback(std::forward<Arguments>(arguments)...);
}
