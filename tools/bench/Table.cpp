/*
 * Measures the widest cell of each column first, then prints each row padded to those widths.
 */
#include "tools/bench/Table.h"

#include <algorithm>

void Table::print(std::ostream& out) const {
    if (rows.size() < 2) return;
    std::vector<std::size_t> widths(rows.front().size());
    for (const Row& row : rows) {
        for (std::size_t i = 0; i < widths.size(); ++i)
            widths[i] = std::max(widths[i], row[i].size());
    }

    const auto printRow = [&](const Row& row, char padding) {
        for (std::size_t i = 0; i < widths.size(); ++i)
            out << "| " << row[i] << std::string(widths[i] - row[i].size(), padding) << ' ';
        out << "|\n";
    };
    out << '\n';
    printRow(rows.front(), ' ');
    // Empty cells, filled up with dashes, give the line under the headings: a width of 6 becomes
    // `| ------ |`.
    printRow(Row(widths.size()), '-');
    for (std::size_t i = 1; i < rows.size(); ++i) printRow(rows[i], ' ');
}
