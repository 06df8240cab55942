#pragma once

#include <map>
#include <string>

/// Text parameters by name; Java receives them as a HashMap.
using StringMap = std::map<std::string, std::string>;

/// The tag of every line that the bridge logs.
inline constexpr const char* JNI_LOG_TAG = "from jni";
