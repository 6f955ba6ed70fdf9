#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace gf {

namespace {
float flexibleOf(RectTransform* c, bool vertical) {
  auto* le = c->gameObject()->getComponent<LayoutElement>();
  if (!le || !le->enabled()) return 0;
  return std::max(0.0f, vertical ? le->flexibleHeight : le->flexibleWidth);
}
}  // namespace

Vec2 HorizontalOrVerticalLayoutGroup::preferredSize() {
  auto kids = layoutChildren();
  float main = 0, cross = 0;
  for (RectTransform* c : kids) {
    Vec2 s = (vertical_ ? childControlHeight : childControlWidth) ||
                     (vertical_ ? childControlWidth : childControlHeight)
                 ? preferredSizeOf(c)
                 : c->size();
    main += vertical_ ? s.y : s.x;
    cross = std::max(cross, vertical_ ? s.x : s.y);
  }
  if (kids.size() > 1) main += spacing * float(kids.size() - 1);
  float padMain = vertical_ ? padding.top + padding.bottom : padding.left + padding.right;
  float padCross = vertical_ ? padding.left + padding.right : padding.top + padding.bottom;
  return vertical_ ? Vec2{cross + padCross, main + padMain} : Vec2{main + padMain, cross + padCross};
}

void HorizontalOrVerticalLayoutGroup::arrange() {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  auto kids = layoutChildren();
  if (kids.empty()) return;
  Vec2 size = rt->size();
  float innerW = size.x - padding.left - padding.right, innerH = size.y - padding.top - padding.bottom;
  float availMain = vertical_ ? innerH : innerW, availCross = vertical_ ? innerW : innerH;
  bool controlMain = vertical_ ? childControlHeight : childControlWidth;
  bool controlCross = vertical_ ? childControlWidth : childControlHeight;
  bool expandMain = vertical_ ? childForceExpandHeight : childForceExpandWidth;
  bool expandCross = vertical_ ? childForceExpandWidth : childForceExpandHeight;

  std::vector<float> mains, crosses, flex;
  float total = spacing * float(kids.size() - 1), flexSum = 0;
  for (RectTransform* c : kids) {
    Vec2 s = controlMain || controlCross ? preferredSizeOf(c) : c->size();
    Vec2 cur = c->size();
    float m = controlMain ? (vertical_ ? s.y : s.x) : (vertical_ ? cur.y : cur.x);
    float x = controlCross ? (vertical_ ? s.x : s.y) : (vertical_ ? cur.x : cur.y);
    if (controlCross && expandCross) x = availCross;
    float f = expandMain ? 1.0f : flexibleOf(c, vertical_);
    mains.push_back(m);
    crosses.push_back(x);
    flex.push_back(f);
    total += m;
    flexSum += f;
  }
  float spare = availMain - total;
  // Spare space: grows flexible children when the group sizes them, else widens their slots.
  std::vector<float> slots(mains);
  if (spare > 0 && flexSum > 0)
    for (size_t i = 0; i < kids.size(); ++i) {
      float extra = spare * flex[i] / flexSum;
      slots[i] += extra;
      if (controlMain) mains[i] += extra;
    }
  float used = spacing * float(kids.size() - 1);
  for (float s : slots) used += s;
  float along = vertical_ ? alignY() : alignX(), across = vertical_ ? alignX() : alignY();
  float pos = std::max(0.0f, availMain - used) * along;
  for (size_t i = 0; i < kids.size(); ++i) {
    float inSlot = (slots[i] - mains[i]) * along;
    float crossPos = (availCross - crosses[i]) * across;
    float m = pos + inSlot;
    if (vertical_)
      place(kids[i], padding.left + crossPos, padding.top + m, crosses[i], mains[i]);
    else
      place(kids[i], padding.left + m, padding.top + crossPos, mains[i], crosses[i]);
    pos += slots[i] + spacing;
  }
}

}  // namespace gf
