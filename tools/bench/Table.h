#pragma once

#include <ostream>
#include <string>
#include <vector>

/// A Markdown table, padded so that it also reads well as plain text.
class Table {
public:
    using Row = std::vector<std::string>;

    explicit Table(Row headings) : rows{std::move(headings)} {}

    /// As many cells as there are headings.
    void add(Row row) { rows.push_back(std::move(row)); }
    /// Prints nothing when it has only its headings.
    void print(std::ostream& out) const;

private:
    std::vector<Row> rows;
};
