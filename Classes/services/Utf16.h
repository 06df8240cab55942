#pragma once

#include <string>
#include <string_view>

// The game's texts are UTF-8 and Java's are UTF-16. JNI's own "UTF" calls speak a modified UTF-8
// that garbles NUL and everything outside the Basic Multilingual Plane, so the bridge converts by
// itself. Malformed input becomes U+FFFD.

std::u16string toUtf16(std::string_view utf8);
std::string toUtf8(std::u16string_view utf16);
