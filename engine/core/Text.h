#pragma once

#include <cstdarg>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

/// `printf` into a string.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);
[[gnu::format(printf, 1, 0)]] std::string formatList(const char* pattern, std::va_list arguments);

/// The number that the text starts with, after any blanks; 0 when there is none. It stops at the
/// limits of an int.
int toInt(std::string_view text);

/// The same for a decimal fraction, whatever the locale.
double toDouble(std::string_view text);

/// The pieces between the separators, empty ones too. They point into the text.
std::vector<std::string_view> split(std::string_view text, char separator);

/// The bytes of the first character of a UTF-8 text.
std::string_view firstCharacter(std::string_view text);

}  // namespace vx
