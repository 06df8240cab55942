/*
 * Converts text between UTF-8 and UTF-16 at the limits of each encoded length, and with broken
 * sequences in both directions.
 */
#include <gtest/gtest.h>

#include <utility>

#include "Classes/services/Utf16.h"

namespace {

using namespace std::string_literals;

TEST(Utf16, TheEdgesOfEveryLengthConvertBothWays) {
    // The s suffix keeps the whole literal; as a plain C string it would end at the leading zero.
    // U+D7FF and U+E000 are the neighbours of the surrogate range.
    const std::string utf8 = "\0\x7F\u0080\u07FF\u0800\uD7FF\uE000\uFFFF\U00010000\U0010FFFF"s;
    const std::u16string utf16 = u"\0\x7F\u0080\u07FF\u0800\uD7FF\uE000\uFFFF\U00010000\U0010FFFF"s;
    EXPECT_EQ(toUtf16(utf8), utf16);
    EXPECT_EQ(toUtf8(utf16), utf8);
}

TEST(Utf16, MalformedInputIsReplacedAndWhatFollowsIsKept) {
    const std::pair<const char*, const char*> cases[] = {
        {"a stray continuation", "\x80z"}, {"a sequence cut short", "\xE2\x82z"},
        {"an overlong form", "\xC0\xAFz"}, {"a surrogate", "\xED\xA0\x80z"},
        {"too high", "\xF4\x90\x80\x80z"}, {"no lead byte at all", "\xFFz"},
    };
    // A broken sequence gives one replacement, not one per byte, and the z after it must survive.
    for (const auto& [what, text] : cases) EXPECT_EQ(toUtf16(text), u"\uFFFDz") << what;
    EXPECT_EQ(toUtf16("z\xF0\x9F"), u"z\uFFFD");
    EXPECT_EQ(toUtf8(u"\xDC00z\xD83Ez\xD83E"), "\uFFFDz\uFFFDz\uFFFD");
}

}  // namespace
