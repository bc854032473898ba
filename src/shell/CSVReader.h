#pragma once
// Reads a tab-separated text into rows of cells and looks cells up by row
// number (from 1) and column letter (from A).
//
// FromText splits at every line feed, keeping empty lines (a carriage
// return before a line feed stays at the end of its line), and each line at
// every tab, keeping empty cells. GetValue outside the table gives "" and
// logs.

#include <string>
#include <string_view>
#include <vector>

namespace lw {

enum class SheetCollumns { A = 0, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z };

struct SheetCell {
    int row = 1;
    SheetCollumns collumns = SheetCollumns::A;
};

class CSVReader {
public:
    std::vector<std::vector<std::string>> cellRows;

    static CSVReader FromText(std::string_view text);
    std::string GetValue(const SheetCell& cell) const;
};

} // namespace lw
