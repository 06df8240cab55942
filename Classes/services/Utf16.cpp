/*
 * Recodes text between UTF-8 and UTF-16 one code point at a time. Both public functions go through
 * `recode`, whose source type picks the `takeCodePoint` overload and whose target type picks the
 * `append` overload. The decoders shorten the view as they read and turn malformed input into
 * U+FFFD, so the encoders receive only valid code points.
 */
#include "Classes/services/Utf16.h"

#include <array>
#include <bit>

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t LAST_CODE_POINT = 0x10FFFF;

constexpr char32_t FIRST_PAIRED = 0x10000;
constexpr char32_t HIGH_SURROGATE = 0xD800;
constexpr char32_t LOW_SURROGATE = 0xDC00;
constexpr int SURROGATE_BITS = 10;
constexpr char32_t SURROGATE_MASK = 0x3FF;

constexpr char32_t CONTINUATION = 0x80;
constexpr int CONTINUATION_BITS = 6;
constexpr char32_t CONTINUATION_MASK = 0x3F;

/// A UTF-8 sequence; its index in the table is the number of continuation bytes.
struct Sequence {
    char32_t leadMark;
    // The smallest code point that needs this length; a smaller one in such a sequence is
    // overlong.
    char32_t firstCodePoint;
};
constexpr std::array<Sequence, 4> SEQUENCES{{{0, 0}, {0xC0, 0x80}, {0xE0, 0x800}, {0xF0, 0x10000}}};

bool isHighSurrogate(char32_t unit) {
    return (unit & ~SURROGATE_MASK) == HIGH_SURROGATE;
}

bool isLowSurrogate(char32_t unit) {
    return (unit & ~SURROGATE_MASK) == LOW_SURROGATE;
}

char32_t validOrReplaced(char32_t code) {
    const bool valid = code <= LAST_CODE_POINT && !isHighSurrogate(code) && !isLowSurrogate(code);
    return valid ? code : REPLACEMENT;
}

// `text` must not be empty. A call consumes at least one byte, which is what ends the loop in
// `recode`.
char32_t takeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: 0 for ASCII, 1 for a stray continuation byte, 3 for
    // 0xE2.
    const std::size_t length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > SEQUENCES.size()) return REPLACEMENT;

    const Sequence& sequence = SEQUENCES[length - 1];
    // E2 82 AC starts with 2, becomes 0x82 after the second byte and 0x20AC after the third.
    char32_t code = lead - sequence.leadMark;
    for (std::size_t taken = 1; taken < length; ++taken) {
        const char32_t next = text.empty() ? 0 : static_cast<unsigned char>(text.front());
        // The byte that breaks the sequence stays in the view, so E2 41 gives U+FFFD and then "A".
        // The end of the text counts as such a break.
        if ((next & ~CONTINUATION_MASK) != CONTINUATION) return REPLACEMENT;
        code = code << CONTINUATION_BITS | (next & CONTINUATION_MASK);
        text.remove_prefix(1);
    }
    return code < sequence.firstCodePoint ? REPLACEMENT : validOrReplaced(code);
}

char32_t takeCodePoint(std::u16string_view& text) {
    const char32_t first = text.front();
    text.remove_prefix(1);
    if (!isHighSurrogate(first) || text.empty() || !isLowSurrogate(text.front()))
        return validOrReplaced(first);
    const char32_t second = text.front();
    text.remove_prefix(1);
    // D83D DE00 gives 0x10000 + (0x3D << 10 | 0x200) = 0x1F600.
    return FIRST_PAIRED + ((first & SURROGATE_MASK) << SURROGATE_BITS | (second & SURROGATE_MASK));
}

void append(std::string& text, char32_t code) {
    // Searches down from the longest form; entry 0 starts at code point 0, so the search cannot
    // run past it.
    std::size_t following = SEQUENCES.size() - 1;
    while (code < SEQUENCES[following].firstCodePoint) --following;
    text +=
        static_cast<char>(SEQUENCES[following].leadMark | code >> following * CONTINUATION_BITS);
    while (following-- > 0) {
        const char32_t bits = code >> following * CONTINUATION_BITS & CONTINUATION_MASK;
        text += static_cast<char>(CONTINUATION | bits);
    }
}

void append(std::u16string& text, char32_t code) {
    if (code < FIRST_PAIRED) return text.push_back(static_cast<char16_t>(code));
    code -= FIRST_PAIRED;
    text += static_cast<char16_t>(HIGH_SURROGATE | code >> SURROGATE_BITS);
    text += static_cast<char16_t>(LOW_SURROGATE | (code & SURROGATE_MASK));
}

template <class Target, class Source>
Target recode(Source source) {
    Target target;
    while (!source.empty()) append(target, takeCodePoint(source));
    return target;
}

}  // namespace

std::u16string toUtf16(std::string_view utf8) {
    return recode<std::u16string>(utf8);
}

std::string toUtf8(std::u16string_view utf16) {
    return recode<std::string>(utf16);
}
