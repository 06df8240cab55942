/*
 * Formats, parses and cuts up text; both parsers go through `numberIn` first, and the views that
 * `split` and `firstCharacter` return are valid only as long as the text they were given.
 */
#include "engine/core/Text.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>

namespace vx {
namespace {

/// Drops the blanks and the plus sign, which `from_chars` does not take.
std::string_view numberIn(std::string_view text) {
    // Text of blanks alone finds `npos`, which `min` turns into the whole length.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    // "+-5" keeps its plus, so it reads as no number and not as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return text;
}

}  // namespace

std::string format(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

std::string formatList(const char* pattern, std::va_list arguments) {
    if (!pattern) return {};
    std::va_list measured;
    // Measuring uses up a `va_list`, so it works on a copy and leaves `arguments` for the second
    // pass.
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, pattern, measured);
    va_end(measured);
    std::string text(std::max(length, 0), '\0');
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

int toInt(std::string_view text) {
    using Limits = std::numeric_limits<int>;
    text = numberIn(text);
    int value = 0;
    const std::errc error = std::from_chars(text.begin(), text.end(), value).ec;
    // `from_chars` leaves `value` at 0 when it finds no number.
    if (error != std::errc::result_out_of_range) return value;
    return text.starts_with('-') ? Limits::min() : Limits::max();
}

double toDouble(std::string_view text) {
    text = numberIn(text);
    double value = 0;
    std::from_chars(text.begin(), text.end(), value);
    return value;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

std::string_view firstCharacter(std::string_view text) {
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    // The first byte is taken unchecked. In the bytes C3 A9 31, A9 continues and 31 does not, so
    // the length is 2.
    std::size_t length = 1;
    while (length < text.size() && continuesCharacter(text[length])) ++length;
    return text.substr(0, length);
}

}  // namespace vx
