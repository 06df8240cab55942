/*
 * Runs the command line parser on short argument lists and compares the size it reads, or the text
 * of the StartError it throws, with a table of outcomes.
 */
#include <gtest/gtest.h>

#include "host/CommandLine.h"

namespace {

/// The size that the arguments give, or the complaint about them.
std::string outcomeOf(std::vector<std::string> words) {
    // The null pointer takes the place of the program's name in argv. The other pointers aim into
    // words, which has to outlive the parse.
    std::vector<char*> arguments = {nullptr};
    for (std::string& word : words) arguments.push_back(word.data());
    vx::Size size;
    CommandLine line;
    line.option("--size", [&](auto& value) { size = CommandLine::toSize(value); });
    try {
        line.parse(arguments);
    } catch (const StartError& error) {
        return error.what();
    }
    return std::to_string(int(size.width)) + " by " + std::to_string(int(size.height));
}

}  // namespace

TEST(CommandLine, ReadsOptionsOrSaysWhatIsWrong) {
    // A value without the shape of a size is quoted whole, while '320x480p' is blamed for its
    // second half alone.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--size", "320x480"}, "320 by 480"},
        {{"--sizes"}, "unknown option --sizes"},
        {{"--size"}, "--size needs a value"},
        {{"--size", "big"}, "--size: 'big' is not a size such as 640x960"},
        {{"--size", "0x480"}, "--size: '0' is not a number from 100 to 8192"},
        {{"--size", "320x480p"}, "--size: '480p' is not a number from 100 to 8192"}};
    for (const auto& [words, outcome] : cases) EXPECT_EQ(outcomeOf(words), outcome);
}
