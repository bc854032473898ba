#pragma once
// Children in a grid of cells of cellSize, `spacing` apart, filled row by
// row (startAxis Horizontal) or column by column (Vertical). The number of
// columns is fixed (FixedColumnCount), follows from a fixed number of rows
// (FixedRowCount), or is as many as fit the width (Flexible). Every child is
// sized to the cell; the block of used cells is aligned by childAlignment.

#include "platform/ui/LayoutGroup.h"

namespace lw {

enum class GridAxis { Horizontal = 0, Vertical = 1 };
enum class GridConstraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

class GridLayoutGroup final : public LayoutGroup {
public:
    Vector2 cellSize{100, 100};
    Vector2 spacing{};
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    LayoutSizes CalcSizes(int axis, float width) override;

    static void Reflect(Fields<GridLayoutGroup>& f) {
        ReflectBase(f);
        f.Field("cellSize", &GridLayoutGroup::cellSize)
            .Field("spacing", &GridLayoutGroup::spacing)
            .Field("startAxis", &GridLayoutGroup::startAxis)
            .Field("constraint", &GridLayoutGroup::constraint)
            .Field("constraintCount", &GridLayoutGroup::constraintCount);
    }

protected:
    void Arrange(Vector2 size) override;

private:
    // Columns and rows for n children in a rectangle of this width and height.
    void GridShape(int n, float width, float height, int& columns, int& rows) const;
};

} // namespace lw
