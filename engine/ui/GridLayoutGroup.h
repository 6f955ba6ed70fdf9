#pragma once
// Children in a grid of equal cells, filled row by row (or column by column) from a start corner.
// The column count is fixed, follows a fixed row count, or is as many as fit the width.
#include "engine/ui/LayoutGroup.h"

namespace gf {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void arrange() override;
  Vec2 preferredSize() override;
  // Columns and rows for `count` children at the element's current width.
  void gridShape(int count, int& columns, int& rows) const;
};

}  // namespace gf
