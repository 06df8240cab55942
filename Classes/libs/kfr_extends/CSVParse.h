#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

/// A table of text cells from a CSV file. Only a carriage return ends a row, and blank rows are
/// skipped. A cell that starts with a double quote runs to the next one; there are no escapes.
class CSVParse : public vx::Ref {
public:
    explicit CSVParse(std::string separator) : separator(std::move(separator)) {}

    /// Null when the file cannot be read.
    static CSVParse* create(const std::string& path);
    /// Appends the file's rows.
    bool loadFile(const std::string& path);

    /// The header is row 0, and counts.
    int getRows() const { return static_cast<int>(rows.size()); }
    /// Of the longest row.
    int getCols() const { return cols; }

    /// Both are empty for a cell that is not there.
    const std::string& getData(unsigned row, unsigned col) const;
    const std::string& getDatas(unsigned row, const std::string& header) const;
    /// The first column of the row that holds exactly this text, or -1.
    int findColsData(unsigned row, const std::string& name) const;

    void split(std::vector<std::string>& cells, const std::string& line) const;
    /// Each reads one cell from `start`, and returns the position that the next cell comes after.
    int advquoted(const std::string& line, std::string& cell, int start) const;
    int advplain(const std::string& line, std::string& cell, int start) const;

private:
    int cols = 0;
    std::string separator;
    std::vector<std::vector<std::string>> rows;
};
