/*
 * Converts between bytes and Base64 text by shifting input into a bit buffer and taking groups of
 * six or eight bits off its top.
 */
#include "Classes/app/Base64.h"

#include <span>
#include <string_view>

namespace namespaceBQ {

namespace {

constexpr std::string_view ALPHABET =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int BYTE_BITS = 8;
constexpr int DIGIT_BITS = 6;

}  // namespace

std::string base64_encode(const unsigned char* bytes, unsigned length) {
    std::string text;
    unsigned bits = 0;
    int waiting = 0;
    for (const unsigned char byte : std::span(bytes, length)) {
        bits = bits << BYTE_BITS | byte;
        for (waiting += BYTE_BITS; waiting >= DIGIT_BITS; waiting -= DIGIT_BITS)
            text += ALPHABET[(bits >> (waiting - DIGIT_BITS)) % ALPHABET.size()];
    }
    // The bits left over are filled up with zeros. The single byte 77 gives digit 19, \"T\", and
    // leaves the bits 01, which become 16, \"Q\"; padding makes it \"TQ==\".
    if (waiting > 0) text += ALPHABET[(bits << (DIGIT_BITS - waiting)) % ALPHABET.size()];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::string base64_decode(const std::string& text) {
    std::string bytes;
    unsigned bits = 0;
    int waiting = 0;
    for (const char character : text) {
        const std::size_t digit = ALPHABET.find(character);
        // Padding ends the loop here too, and fewer than eight waiting bits are dropped.
        if (digit == ALPHABET.npos) break;
        bits = bits << DIGIT_BITS | static_cast<unsigned>(digit);
        waiting += DIGIT_BITS;
        if (waiting < BYTE_BITS) continue;
        waiting -= BYTE_BITS;
        // The cast keeps the low eight bits, so older ones still in the buffer do no harm.
        bytes += static_cast<char>(bits >> waiting);
    }
    return bytes;
}

}  // namespace namespaceBQ
