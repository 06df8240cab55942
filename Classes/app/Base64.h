#pragma once

#include <string>

namespace namespaceBQ {

/// The standard alphabet, padded with "=".
std::string base64_encode(const unsigned char* bytes, unsigned length);
/// Never fails: it decodes up to the first character that is not in the alphabet.
std::string base64_decode(const std::string& text);

}  // namespace namespaceBQ
