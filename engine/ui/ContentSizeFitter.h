#pragma once
// Sizes its element to what its content asks for: the layout group on the same element or, for a
// text, the text's unwrapped size. Scroll view contents use it to grow with their items.
#include "engine/scene/Component.h"

namespace gf {

class ContentSizeFitter : public Behaviour {
 public:
  enum class FitMode { Unconstrained, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void apply();
};

}  // namespace gf
