/*
 * Arranges children in equal cells. The column count comes first, the row count follows from it,
 * and both give the size of the block that layout aligns inside the padding. Child sizes are never
 * read; only their number matters.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

int GridLayoutGroup::columns(int count) const {
    const int n = std::max(1, constraintCount);
    switch (constraint) {
    case GridConstraint::FixedColumnCount: return n;
    // Rounds up, so 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
    case GridConstraint::FixedRowCount: return std::max(1, (count + n - 1) / n);
    case GridConstraint::Flexible: break;
    }
    const float width = ownSize(0) - padding(0);
    const float step = cellSize.x + spacing.x;
    // The last column needs no gap after it, hence the added spacing: a width of 320 with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3. The small extra keeps float rounding from losing a
    // column that fits exactly.
    const int fit = step > 0 ? static_cast<int>(std::floor((width + spacing.x + 1e-3f) / step)) : 1;
    return std::clamp(fit, 1, std::max(1, count));
}

int GridLayoutGroup::rows(int count) const {
    const int cols = columns(count);
    // The fixed number stands even when there are fewer children, so the block keeps its empty
    // rows.
    if (constraint == GridConstraint::FixedRowCount) return std::max(1, constraintCount);
    return std::max(1, (count + cols - 1) / cols);
}

float GridLayoutGroup::preferredSize(int axis) const {
    const int count = static_cast<int>(layoutChildren().size());
    const int n = axis == 0 ? columns(count) : rows(count);
    const float cell = axis == 0 ? cellSize.x : cellSize.y, gap = axis == 0 ? spacing.x : spacing.y;
    return padding(axis) + static_cast<float>(n) * cell + static_cast<float>(std::max(0, n - 1)) * gap;
}

void GridLayoutGroup::layout() {
    if (!gameObject()) return;
    std::vector<RectTransform*> children = layoutChildren();
    const int count = static_cast<int>(children.size());
    if (count == 0) return;
    const int cols = columns(count), rowCount = rows(count);
    const bool fromRight = startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
    const bool fromBottom = startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;
    const float blockW = preferredSize(0) - padding(0), blockH = preferredSize(1) - padding(1);
    const float x0 = paddingLeft + (ownSize(0) - padding(0) - blockW) * alignment(0);
    const float y0 = paddingTop + (ownSize(1) - padding(1) - blockH) * alignment(1);
    for (int i = 0; i < count; ++i) {
        // With 5 children in 3 columns and 2 rows, child 3 lands in column 0, row 1 when filling
        // rows, and in column 1, row 1 when filling columns.
        int col = startAxis == GridAxis::Horizontal ? i % cols : i / rowCount;
        int row = startAxis == GridAxis::Horizontal ? i / cols : i % rowCount;
        if (fromRight) col = cols - 1 - col;
        if (fromBottom) row = rowCount - 1 - row;
        RectTransform& c = *children[static_cast<size_t>(i)];
        pinChild(c, 0);
        pinChild(c, 1);
        placeChild(c, 0, x0 + static_cast<float>(col) * (cellSize.x + spacing.x), cellSize.x);
        placeChild(c, 1, y0 + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize.y);
    }
}

} // namespace engine
