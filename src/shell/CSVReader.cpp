/*
 * Cuts text into lines and then cells with one helper, and checks each lookup against the length
 * of its own row, since rows may differ in width.
 */
#include "shell/CSVReader.h"

#include "platform/Log.h"

namespace lw {
namespace {

std::vector<std::string> Split(std::string_view s, char separator) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t at = s.find(separator, start);
        if (at == std::string_view::npos) {
            // The piece after the last separator is kept even when empty, so empty text gives one
            // empty cell, not none.
            out.emplace_back(s.substr(start));
            return out;
        }
        out.emplace_back(s.substr(start, at - start));
        start = at + 1;
    }
}

} // namespace

CSVReader CSVReader::FromText(std::string_view text) {
    CSVReader reader;
    for (const std::string& line : Split(text, '\n'))
        reader.cellRows.push_back(Split(line, '\t'));
    return reader;
}

std::string CSVReader::GetValue(const SheetCell& cell) const {
    int column = int(cell.collumns);
    // The row is tested before it is used as an index; row 1 is index 0.
    if (cell.row < 1 || size_t(cell.row) > cellRows.size() || column < 0 ||
        size_t(column) >= cellRows[size_t(cell.row - 1)].size()) {
        LW_LOG_WARN("sheet cell " + std::string(1, char('A' + (column >= 0 && column < 26 ? column : 0))) +
                    std::to_string(cell.row) + " is outside the table");
        return {};
    }
    return cellRows[size_t(cell.row - 1)][size_t(column)];
}

} // namespace lw
