/*
 * Feeds CSV text to the parser, first one line at a time through split and then as whole files
 * looked up by row and header. The cases pin down how it treats odd quotes, line ends and short
 * rows.
 */
#include "Classes/libs/kfr_extends/CSVParse.h"
#include "tests/support/EngineTest.h"

using Cells = std::vector<std::string>;

class Csv : public EngineTest {
protected:
    CSVParse* read(const std::string& bytes) {
        writeFile("table.csv", bytes);
        return CSVParse::create("table.csv");
    }
};

TEST_F(Csv, SplitsALineIntoCells) {
    // A closing quote ends the cell and uses up the character after it, so "a"xy,z loses the x and
    // leaves y as a cell. An unclosed quote gives an empty cell, and the text after it is split as
    // usual.
    const std::pair<std::string, Cells> CASES[] = {
        {"", {}},
        {",a,, b ,", {"", "a", "", " b ", ""}},
        {R"("a,b")", {"a,b"}},
        {R"("a,b",c,"")", {"a,b", "c", ""}},
        {R"("a"xy,z)", {"a", "y", "z"}},
        {R"("a"x,z)", {"a", "", "z"}},
        {R"("a,b)", {"", "a", "b"}},
        {R"(a,")", {"a", "", ""}},
        {R"(a"b)", {R"(a"b)"}},
    };
    for (const auto& [line, expected] : CASES) {
        Cells cells;
        vx::make<CSVParse>(",")->split(cells, line);
        EXPECT_EQ(cells, expected) << line;
    }
}

TEST_F(Csv, FindsCellsByHeader) {
    // The blank line makes no row and a lone carriage return ends one, so brush is row 1 and pump
    // row 2. The longest row sets the column count.
    const CSVParse* table = read("name,size\r\n\r\nbrush,3,extra\rpump\r\n");
    EXPECT_EQ(table->getRows(), 3);
    EXPECT_EQ(table->getCols(), 3);
    EXPECT_EQ(table->getDatas(1, "name"), "brush");
    EXPECT_EQ(table->getDatas(1, "size"), "3");
    EXPECT_EQ(table->getDatas(1, "Size"), "");
    EXPECT_EQ(table->getDatas(2, "size"), "");
    EXPECT_EQ(table->getDatas(3, "name"), "");
    EXPECT_EQ(table->findColsData(3, "pump"), -1);
}

TEST_F(Csv, LineFeedsAloneEndNoRow) {
    const CSVParse* table = read("a,b\nc,d\n");
    EXPECT_EQ(table->getRows(), 1);
    EXPECT_EQ(table->getData(0, 1), "b\nc");
    EXPECT_EQ(table->getData(0, 2), "d");
}

TEST_F(Csv, NeedsAFileWithSomethingInIt) {
    EXPECT_EQ(CSVParse::create("missing.csv"), nullptr);
    EXPECT_EQ(read(""), nullptr);
}
