#pragma once
// Places the children in a grid of cellSize cells, `spacing` apart, filling
// rows (startAxis Horizontal) or columns from startCorner. The column
// count is as many as fit the width (Flexible), fixed (FixedColumnCount),
// or follows from a fixed row count (FixedRowCount); constraintCount is
// that number. The block of cells is placed by childAlignment.

#include "engine/math/Vector.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

} // namespace engine

DESKBOUND_ENUM_NAMES(engine::GridCorner, UpperLeft, UpperRight, LowerLeft, LowerRight);
DESKBOUND_ENUM_NAMES(engine::GridAxis, Horizontal, Vertical);
DESKBOUND_ENUM_NAMES(engine::GridConstraint, Flexible, FixedColumnCount, FixedRowCount);

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    GridLayoutGroup() { childAlignment = ChildAlignment::UpperLeft; }

    void layout() override;
    float preferredSize(int axis) const override;
    // Columns and rows for `count` children.
    int columns(int count) const;
    int rows(int count) const;
};

} // namespace engine
