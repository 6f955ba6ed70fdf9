#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace gf {

void GridLayoutGroup::gridShape(int count, int& columns, int& rows) const {
  int n = std::max(1, count);
  switch (constraint) {
    case Constraint::FixedColumnCount:
      columns = std::max(1, constraintCount);
      rows = (n + columns - 1) / columns;
      break;
    case Constraint::FixedRowCount:
      rows = std::max(1, constraintCount);
      columns = (n + rows - 1) / rows;
      break;
    case Constraint::Flexible: {
      RectTransform* rt = rectTransform();
      float inner = (rt ? rt->size().x : 0) - padding.left - padding.right;
      columns = std::max(1, static_cast<int>(std::floor((inner + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
      columns = std::min(columns, n);
      rows = (n + columns - 1) / columns;
      break;
    }
  }
}

Vec2 GridLayoutGroup::preferredSize() {
  int cols = 1, rows = 1;
  int n = static_cast<int>(layoutChildren().size());
  gridShape(n, cols, rows);
  if (n == 0) rows = cols = 0;
  auto extent = [](int k, float cell, float gap) { return k > 0 ? k * cell + (k - 1) * gap : 0.0f; };
  return {padding.left + padding.right + extent(cols, cellSize.x, spacing.x),
          padding.top + padding.bottom + extent(rows, cellSize.y, spacing.y)};
}

void GridLayoutGroup::arrange() {
  RectTransform* rt = rectTransform();
  auto kids = layoutChildren();
  if (!rt || kids.empty()) return;
  int n = static_cast<int>(kids.size()), cols = 1, rows = 1;
  gridShape(n, cols, rows);
  if (startAxis == Axis::Vertical && constraint == Constraint::Flexible) {
    // Filling down columns: as many rows as fit the height.
    float inner = rt->size().y - padding.top - padding.bottom;
    rows = std::clamp(static_cast<int>(std::floor((inner + spacing.y + 0.001f) / (cellSize.y + spacing.y))), 1, n);
    cols = (n + rows - 1) / rows;
  }
  Vec2 size = rt->size();
  float blockW = cols * cellSize.x + (cols - 1) * spacing.x;
  float blockH = rows * cellSize.y + (rows - 1) * spacing.y;
  float x0 = padding.left + (size.x - padding.left - padding.right - blockW) * alignX();
  float y0 = padding.top + (size.y - padding.top - padding.bottom - blockH) * alignY();
  bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
  bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
  for (int i = 0; i < n; ++i) {
    int col = startAxis == Axis::Horizontal ? i % cols : i / rows;
    int row = startAxis == Axis::Horizontal ? i / cols : i % rows;
    if (fromRight) col = cols - 1 - col;
    if (fromBottom) row = rows - 1 - row;
    place(kids[static_cast<size_t>(i)], x0 + col * (cellSize.x + spacing.x), y0 + row * (cellSize.y + spacing.y),
          cellSize.x, cellSize.y);
  }
}

}  // namespace gf
