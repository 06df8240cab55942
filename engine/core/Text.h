#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

namespace vx {

/// `printf` into a string.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);
[[gnu::format(printf, 1, 0)]] std::string formatList(const char* pattern, std::va_list arguments);

/// The number that the text starts with, after any blanks; 0 when there is none. It stops at the
/// limits of an int.
int toInt(std::string_view text);

/// The same for a decimal fraction, whatever the locale.
double toDouble(std::string_view text);

}  // namespace vx
