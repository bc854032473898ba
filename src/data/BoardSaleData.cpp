/*
 * Reads one offer board; content that is not an object gives no board, and unknown members are
 * reported.
 */
#include "data/BoardSaleData.h"

namespace lw {

std::optional<BoardSaleData> BoardSaleData::Read(ContentReader& r) {
    if (!r.IsObject())
        return std::nullopt;
    BoardSaleData d;
    if (r.Require("board"))
        r.ReadName("board", d.board);
    r.Read("timeLife", d.timeLife, 1, 24 * 365);
    r.ReportUnknownMembers();
    return d;
}

} // namespace lw
