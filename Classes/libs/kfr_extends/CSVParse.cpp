/*
 * Reads a CSV file into rows of text cells, found by position or by header text. `loadFile` cuts
 * the bytes into lines, and `split` walks each line, letting `advquoted` or `advplain` read one
 * cell and report where it ended.
 */
#include "Classes/libs/kfr_extends/CSVParse.h"

#include <algorithm>
#include <sstream>

#include "engine/storage/Files.h"

using namespace vx;

CSVParse* CSVParse::create(const std::string& path) {
    return createWith<CSVParse>([&](CSVParse& table) { return table.loadFile(path); }, ",");
}

bool CSVParse::loadFile(const std::string& path) {
    const std::string bytes = files().read(path).value_or("");
    if (bytes.empty()) return false;
    std::istringstream stream(bytes);
    for (std::string line; std::getline(stream, line, '\r');) {
        // With "\r\n" line ends, the feed stays at the front of the next piece: "a\r\nb" is cut
        // into "a" and "\nb".
        if (const std::size_t feed = line.rfind('\n'); feed != line.npos) line.erase(feed, 1);
        if (line.empty()) continue;
        split(rows.emplace_back(), line);
        cols = std::max(cols, static_cast<int>(rows.back().size()));
    }
    return true;
}

const std::string& CSVParse::getData(unsigned row, unsigned col) const {
    static const std::string NOTHING;
    return row < rows.size() && col < rows[row].size() ? rows[row][col] : NOTHING;
}

const std::string& CSVParse::getDatas(unsigned row, const std::string& header) const {
    // An unknown header gives -1, which becomes the largest unsigned value and fails the bounds
    // check in `getData`.
    return getData(row, static_cast<unsigned>(findColsData(0, header)));
}

int CSVParse::findColsData(unsigned row, const std::string& name) const {
    if (row >= rows.size()) return -1;
    const auto found = std::ranges::find(rows[row], name);
    return found == rows[row].end() ? -1 : static_cast<int>(found - rows[row].begin());
}

void CSVParse::split(std::vector<std::string>& cells, const std::string& line) const {
    cells.clear();
    if (line.empty()) return;
    // `end` is the separator's position, and -1 makes the first cell start at 0. For "a,b" it goes
    // to 1 and then 3, the length, which stops the loop. "a," gives a second, empty cell.
    for (int end = -1; end < std::ssize(line);) {
        const int start = end + 1;
        std::string& cell = cells.emplace_back();
        end = line[start] == '"' ? advquoted(line, cell, start + 1) : advplain(line, cell, start);
    }
}

int CSVParse::advquoted(const std::string& line, std::string& cell, int start) const {
    const std::size_t quote = line.find('"', start);
    if (quote == line.npos) {
        cell.clear();
        return start - 1;
    }
    cell = line.substr(start, quote - start);
    // In `"x",b` the closing quote is at 2, so this returns 3, the comma, and the next cell starts
    // at 4.
    return static_cast<int>(quote + 1);
}

int CSVParse::advplain(const std::string& line, std::string& cell, int start) const {
    const std::size_t end = std::min(line.find(separator, start), line.size());
    cell = line.substr(start, end - start);
    return static_cast<int>(end);
}
