#pragma once
// Overrides what a layout group reads from an element: its preferred size, or leaving it out.
#include "engine/scene/Component.h"

namespace gf {

class LayoutElement : public Behaviour {
 public:
  bool ignoreLayout = false;
  float preferredWidth = -1;  // negative: not set
  float preferredHeight = -1;
  float flexibleWidth = -1;  // share of spare space when a group controls child size
  float flexibleHeight = -1;
};

}  // namespace gf
