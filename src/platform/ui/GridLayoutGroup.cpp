/*
 * Places children in equal cells and reports the size such a grid asks for. GridShape turns the
 * child count, the constraint and the available room into columns and rows; Arrange uses them to
 * fill m_next, one placement per collected child, and CalcSizes uses them to add up cells, gaps
 * and padding. CalcSizes replaces the flexible shape where the room it would be fitted to isn't
 * known yet.
 */
#include "platform/ui/GridLayoutGroup.h"

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace lw {

void GridLayoutGroup::GridShape(int n, float width, float height, int& columns, int& rows) const {
    int count = std::max(1, constraintCount);
    n = std::max(n, 1);
    // k cells take k * cell + (k - 1) * gap, so one gap is added to the room before dividing: room
    // 320, cell 100 and gap 10 give 330 / 110 = 3. The 0.001 absorbs float rounding on an exact
    // fit, and the lower bound on the divisor prevents division by zero.
    auto fit = [](float room, float cell, float gap) {
        return std::max(1, int(std::floor((room + gap + 0.001f) / std::max(1e-3f, cell + gap))));
    };
    switch (constraint) {
    case GridConstraint::FixedColumnCount:
        columns = count;
        // Integer division rounded up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
        rows = (n + columns - 1) / columns;
        return;
    case GridConstraint::FixedRowCount:
        rows = count;
        columns = (n + rows - 1) / rows;
        return;
    case GridConstraint::Flexible:
        break;
    }
    if (startAxis == GridAxis::Horizontal) {
        columns = fit(width - padding.horizontal(), cellSize.x, spacing.x);
        rows = (n + columns - 1) / columns;
    } else {
        rows = fit(height - padding.vertical(), cellSize.y, spacing.y);
        columns = (n + rows - 1) / rows;
    }
}

void GridLayoutGroup::Arrange(Vector2 size) {
    int n = int(m_children.size());
    m_next.resize(size_t(n));
    if (n == 0)
        return;
    int columns = 1, rows = 1;
    GridShape(n, size.x, size.y, columns, rows);
    int usedColumns = std::min(columns, n), usedRows = std::min(rows, n);
    // Only occupied lines count towards the aligned block. With 3 fixed rows and 4 children there
    // are 2 columns, and filling row by row then occupies just 2 rows.
    if (startAxis == GridAxis::Horizontal)
        usedRows = (n + columns - 1) / columns;
    else
        usedColumns = (n + rows - 1) / rows;
    float blockW = float(usedColumns) * cellSize.x + float(usedColumns - 1) * spacing.x;
    float blockH = float(usedRows) * cellSize.y + float(usedRows - 1) * spacing.y;
    float x0 = padding.left + (size.x - padding.horizontal() - blockW) * AlignmentFactor(0);
    float y0 = padding.top + (size.y - padding.vertical() - blockH) * AlignmentFactor(1);
    for (int i = 0; i < n; ++i) {
        int col = startAxis == GridAxis::Horizontal ? i % columns : i / rows;
        int row = startAxis == GridAxis::Horizontal ? i / columns : i % rows;
        Placement& p = m_next[size_t(i)];
        p.slot = m_children[size_t(i)]->slotIndex();
        p.generation = m_children[size_t(i)]->slotGeneration();
        p.x = x0 + float(col) * (cellSize.x + spacing.x);
        p.y = y0 + float(row) * (cellSize.y + spacing.y);
        p.width = cellSize.x;
        p.height = cellSize.y;
    }
}

LayoutSizes GridLayoutGroup::CalcSizes(int axis, float width) {
    CollectChildren();
    int n = int(m_children.size());
    int columns = 1, rows = 1;
    if (axis == 0) {
        // No width is settled yet, so a flexible grid asks for a roughly square shape: 7 children
        // give 3 columns. Its minimum below is a single cell, since it can wrap down to one
        // column.
        if (constraint == GridConstraint::Flexible)
            columns = std::max(1, int(std::ceil(std::sqrt(float(std::max(n, 1))))));
        else
            GridShape(n, width, 0, columns, rows);
        float w = padding.horizontal() + float(columns) * cellSize.x + float(columns - 1) * spacing.x;
        float minW = padding.horizontal() + cellSize.x;
        return {constraint == GridConstraint::FixedColumnCount ? w : minW, w, 0};
    }
    // The 1e9 height means no limit on rows. A flexible grid filled by columns would then fit a
    // huge number of them, so its row count is replaced by the child count, a single column.
    GridShape(n, width, 1e9f, columns, rows);
    if (constraint == GridConstraint::Flexible && startAxis == GridAxis::Vertical)
        rows = n > 0 ? n : 1;
    float h = padding.vertical() + float(rows) * cellSize.y + float(rows - 1) * spacing.y;
    return {h, h, 0};
}

} // namespace lw
