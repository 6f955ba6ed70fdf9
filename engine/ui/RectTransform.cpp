#include "engine/ui/RectTransform.h"

#include <cmath>

namespace gf {

namespace {
// While a relayout writes local positions, the transform-changed hook must not read them back.
int layoutDepth = 0;

struct LayoutGuard {
  LayoutGuard() { ++layoutDepth; }
  ~LayoutGuard() { --layoutDepth; }
};

Vec2 mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

Vec2 RectTransform::parentSize() const {
  auto* p = dynamic_cast<const RectTransform*>(parent());
  return p ? p->size() : Vec2{};
}

Rect RectTransform::parentRect() const {
  auto* p = dynamic_cast<const RectTransform*>(parent());
  return p ? p->rect() : Rect{};
}

Vec2 RectTransform::anchorReference() const {
  Rect pr = parentRect();
  Vec2 ps{pr.w, pr.h};
  Vec2 a = mul(anchorMin_, ps), b = mul(anchorMax_, ps);
  return Vec2{pr.x, pr.y} + a + mul(b - a, pivot_);
}

void RectTransform::ensureCurrent() const {
  if (!laidOut_ || laidOutParent_ != parent()) refreshLayout();
}

void RectTransform::refreshLayout() const { const_cast<RectTransform*>(this)->relayout(); }

void RectTransform::relayout() {
  LayoutGuard guard;
  laidOut_ = true;
  laidOutParent_ = parent();
  size_ = mul(anchorMax_ - anchorMin_, parentSize()) + sizeDelta_;
  Vec2 p = anchorReference() + anchoredPosition_;
  Vec3 lp = localPosition();
  if (lp.x != p.x || lp.y != p.y) setLocalPosition({p.x, p.y, lp.z});
  for (Transform* c : children())
    if (auto* rc = dynamic_cast<RectTransform*>(c)) rc->relayout();
}

void RectTransform::onTransformChanged() {
  if (layoutDepth > 0) return;
  // Someone moved the transform directly (a tween, a reparent): the anchored position follows it.
  bool stale = !laidOut_ || laidOutParent_ != parent();
  anchoredPosition_ = localPosition().xy() - anchorReference();
  if (stale) relayout();
}

Vec2 RectTransform::anchoredPosition() const {
  ensureCurrent();
  return anchoredPosition_;
}

void RectTransform::setAnchorMin(Vec2 v) { setAnchors(v, anchorMax_); }
void RectTransform::setAnchorMax(Vec2 v) { setAnchors(anchorMin_, v); }

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
  ensureCurrent();
  if (min == anchorMin_ && max == anchorMax_) return;
  anchorMin_ = min;
  anchorMax_ = max;
  relayout();
}

void RectTransform::setPivot(Vec2 v) {
  ensureCurrent();
  if (v == pivot_) return;
  pivot_ = v;
  relayout();
}

void RectTransform::setAnchoredPosition(Vec2 v) {
  ensureCurrent();
  if (v == anchoredPosition_) return;
  anchoredPosition_ = v;
  relayout();
}

void RectTransform::setSizeDelta(Vec2 v) {
  ensureCurrent();
  if (v == sizeDelta_) return;
  sizeDelta_ = v;
  relayout();
}

void RectTransform::stretchToParent() {
  ensureCurrent();
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  anchoredPosition_ = {};
  sizeDelta_ = {};
  relayout();
}

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
  Vec2 span = mul(anchorMax_ - anchorMin_, parentSize());
  Vec2 d = sizeDelta_;
  if (axis == Axis::Horizontal)
    d.x = size - span.x;
  else
    d.y = size - span.y;
  setSizeDelta(d);
}

void RectTransform::setSize(Vec2 size) {
  Vec2 span = mul(anchorMax_ - anchorMin_, parentSize());
  setSizeDelta(size - span);
}

Vec2 RectTransform::offsetMin() const {
  ensureCurrent();
  return anchoredPosition_ - mul(sizeDelta_, pivot_);
}

Vec2 RectTransform::offsetMax() const {
  ensureCurrent();
  return anchoredPosition_ + mul(sizeDelta_, Vec2{1, 1} - pivot_);
}

void RectTransform::setOffsets(Vec2 offMin, Vec2 offMax) {
  ensureCurrent();
  sizeDelta_ = offMax - offMin;
  anchoredPosition_ = offMin + mul(sizeDelta_, pivot_);
  relayout();
}

Vec2 RectTransform::size() const {
  ensureCurrent();
  return size_;
}

Rect RectTransform::rect() const {
  Vec2 s = size();
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

void RectTransform::worldCorners(Vec2 out[4]) const {
  Rect r = rect();
  Affine2 m = localToWorld();
  out[0] = m.apply({r.x, r.y});
  out[1] = m.apply({r.x + r.w, r.y});
  out[2] = m.apply({r.x + r.w, r.y + r.h});
  out[3] = m.apply({r.x, r.y + r.h});
}

Rect RectTransform::worldRect() const {
  Vec2 c[4];
  worldCorners(c);
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, c[i].x);
    x1 = std::max(x1, c[i].x);
    y0 = std::min(y0, c[i].y);
    y1 = std::max(y1, c[i].y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::contains(Vec2 world) const {
  Affine2 m = localToWorld();
  // A collapsed transform (scale 0) covers nothing.
  if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;
  return rect().contains(m.inverse().apply(world));
}

Vec2 RectTransform::worldPoint(Vec2 n) const {
  Rect r = rect();
  return localToWorld().apply({r.x + r.w * n.x, r.y + r.h * n.y});
}

}  // namespace gf
