#pragma once
// Settings for a whole subtree: its alpha (multiplied down the tree), whether its buttons take
// input, and whether it catches the pointer at all.
#include "engine/scene/Component.h"

namespace gf {

class CanvasGroup : public Behaviour {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  // False when an enabled group on `go` or any ancestor is not interactable.
  static bool allowsInteraction(const GameObject* go);
};

}  // namespace gf
