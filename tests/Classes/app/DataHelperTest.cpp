/*
 * Checks the settings kept as XML: when the file appears, how values are written and read back,
 * and what survives damage or a failed write. The tests go through DataHelper and compare with the
 * file's raw text, or write that text themselves first. The fixture's path has to be the one that
 * DataHelper uses.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "Classes/app/DataHelper.h"
#include "Classes/libs/kfr_extends/BQXML.h"
#include "engine/storage/Files.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FullDisk.h"

using namespace vx;
using namespaceBQ::BQXML;
using testing::HasSubstr;
using testing::Not;

class XmlSettings : public EngineTest {
protected:
    // A missing file reads as "no file", so its absence can be compared like any other content.
    std::string fileText() const { return files().read(path).value_or("no file"); }

    // The disk is full just for the length of the call, so the checks afterwards can use it again.
    static bool onFullDisk(const std::function<bool()>& write) {
        const FullDisk full;
        return write();
    }

    const std::string path = saves.path() / "BQUserDefault.xml";
    DataHelper& data = *DataHelper::getInstance();
};

TEST_F(XmlSettings, TheFirstUseCreatesTheFileAndSoDoesTheFirstAfterAReset) {
    // Even a read creates the file, without storing the default: the root stays empty.
    EXPECT_EQ(data.getFloat("BQKMOLUME", 1), 1);
    const std::string fresh = fileText();
    EXPECT_THAT(fresh, HasSubstr(R"(<?xml version="1.0" encoding="UTF-8"?>)"));
    EXPECT_THAT(fresh, HasSubstr("<BQUserDefaultRoot/>"));

    data.setInt("count", 3);
    data.reset();
    // The reset removes the file, and the next read writes the same empty one.
    EXPECT_EQ(fileText(), "no file");
    EXPECT_EQ(data.getInt("count", -1), -1);
    EXPECT_EQ(fileText(), fresh);
}

TEST_F(XmlSettings, EachTypeHasItsTextFormAndReplacesTheValueBefore) {
    // Fractions get six decimals whether float or double, and markup characters are escaped.
    const std::pair<Value, std::string> CASES[] = {{-4, "-4"},
                                                   {0.5f, "0.500000"},
                                                   {2.25, "2.250000"},
                                                   {true, "true"},
                                                   {"a<b&", "a&lt;b&amp;"}};
    for (const auto& [value, text] : CASES) {
        EXPECT_TRUE(data.setData("key", value));
        EXPECT_THAT(fileText(), HasSubstr("<key>" + text + "</key>"));
    }
    // The key held "true" two steps before, so its absence shows that values are replaced and not
    // added.
    EXPECT_THAT(fileText(), Not(HasSubstr("true")));
    // This type has no text form; the set fails and the string before it stays.
    EXPECT_FALSE(data.setData("key", static_cast<unsigned char>(1)));
    EXPECT_EQ(data.getString("key", ""), "a<b&");
}

TEST_F(XmlSettings, OddTextsReadAsFarAsTheyMakeSense) {
    files().writeAtomically(path, "<r><empty/><loud>TRUE</loud><mixed>12.5kg</mixed></r>");
    // An empty element gives the default. A text that is present does not: "TRUE" is not "true"
    // and so reads as false, and as the number 0 instead of 7. "12.5kg" is read up to the first
    // character that does not fit.
    EXPECT_EQ(data.getInt("empty", 7), 7);
    EXPECT_FALSE(data.getBool("loud", true));
    EXPECT_EQ(data.getInt("loud", 7), 0);
    EXPECT_EQ(data.getInt("mixed", 7), 12);
    EXPECT_EQ(data.getDouble("mixed", 7), 12.5);
}

TEST_F(XmlSettings, ADamagedFileIsKeptAsideAndAFreshOneTakesItsPlace) {
    // Cut off inside a tag, as after an interrupted write.
    const std::string damaged = "<BQUserDefaultRoot><kept>1</kept><cut";
    files().writeAtomically(path, damaged);
    EXPECT_TRUE(data.setInt("other", 2));
    EXPECT_TRUE(log.has(path + " is not XML"));
    EXPECT_EQ(files().read(path + ".damaged"), damaged);
    // Nothing is rescued from the damaged file, not even the complete value; it survives in the
    // copy alone.
    EXPECT_EQ(data.getInt("kept", -1), -1);
    EXPECT_EQ(data.getInt("other", -1), 2);
}

TEST_F(XmlSettings, AFailedSetKeepsTheOtherValues) {
    data.setInt("kept", 1);
    const std::string before = fileText();
    EXPECT_FALSE(onFullDisk([&] { return data.setInt("other", 2); }));
    // An XML name can neither begin with a digit nor contain spaces. Both failures must leave the
    // file exactly as it was.
    EXPECT_FALSE(data.setInt("9 is no name", 2));
    EXPECT_EQ(fileText(), before);
}

TEST_F(XmlSettings, ABackupIsTrueOnlyForACompleteCopy) {
    const std::string copy = path + ".copy";
    const auto backUp = [&] { return BQXML::backupXMLFile(path.c_str(), copy.c_str()); };
    // Nothing has used the settings yet, so there is no file to copy.
    EXPECT_FALSE(backUp());
    EXPECT_TRUE(log.has("the source file is NOT exist!"));

    data.setInt("kept", 1);
    EXPECT_FALSE(onFullDisk(backUp));
    EXPECT_TRUE(backUp());
    EXPECT_EQ(files().read(copy), fileText());
}
