#pragma once
// One layout pass over a UI subtree: size fitters first, deepest elements first (a parent's size
// may depend on its children's), then layout groups from the top down (a group's children are
// placed before they place their own).
namespace gf {

class RectTransform;

class LayoutRebuilder {
 public:
  static void rebuild(RectTransform& root);
};

}  // namespace gf
