#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"

namespace gf {

namespace {
uint64_t stampCounter = 0;
}

Affine2 Affine2::operator*(const Affine2& o) const {
  Affine2 r;
  r.a = a * o.a + c * o.b;
  r.b = b * o.a + d * o.b;
  r.c = a * o.c + c * o.d;
  r.d = b * o.c + d * o.d;
  r.tx = a * o.tx + c * o.ty + tx;
  r.ty = b * o.tx + d * o.ty + ty;
  return r;
}

Affine2 Affine2::inverse() const {
  float det = a * d - b * c;
  if (std::fabs(det) < 1e-12f) return {};
  float inv = 1.0f / det;
  Affine2 r;
  r.a = d * inv;
  r.b = -b * inv;
  r.c = -c * inv;
  r.d = a * inv;
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

Affine2 Affine2::trs(Vec2 t, float degrees, Vec2 s) {
  float rad = degrees * kDeg2Rad, cs = std::cos(rad), sn = std::sin(rad);
  Affine2 m;
  m.a = cs * s.x;
  m.b = sn * s.x;
  m.c = -sn * s.y;
  m.d = cs * s.y;
  m.tx = t.x;
  m.ty = t.y;
  return m;
}

void Transform::touch() {
  changeStamp_ = ++stampCounter;
  onTransformChanged();
  for (Transform* c : children_) c->touch();
}

void Transform::setLocalPosition(Vec3 p) {
  localPosition_ = p;
  touch();
}

void Transform::setLocalRotation(float degrees) {
  localRotation_ = degrees;
  touch();
}

void Transform::setLocalScale(Vec3 s) {
  localScale_ = s;
  touch();
}

Affine2 Transform::localToWorld() const {
  Affine2 local = Affine2::trs(localPosition_.xy(), localRotation_, localScale_.xy());
  return parent_ ? parent_->localToWorld() * local : local;
}

Vec3 Transform::position() const {
  if (!parent_) return localPosition_;
  Vec2 p = parent_->localToWorld().apply(localPosition_.xy());
  return {p.x, p.y, parent_->position().z + localPosition_.z};
}

void Transform::setPosition(Vec3 p) {
  if (!parent_) {
    setLocalPosition(p);
    return;
  }
  Vec2 local = parent_->worldToLocal().apply(p.xy());
  setLocalPosition({local.x, local.y, p.z - parent_->position().z});
}

float Transform::rotation() const { return parent_ ? parent_->rotation() + localRotation_ : localRotation_; }

void Transform::setRotation(float degrees) { setLocalRotation(parent_ ? degrees - parent_->rotation() : degrees); }

Vec3 Transform::lossyScale() const {
  if (!parent_) return localScale_;
  Vec3 p = parent_->lossyScale();
  return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

void Transform::setWorldPoseFromPhysics(Vec2 position, float degrees) {
  Vec2 local = parent_ ? parent_->worldToLocal().apply(position) : position;
  localPosition_ = {local.x, local.y, localPosition_.z};
  localRotation_ = parent_ ? degrees - parent_->rotation() : degrees;
  // Children follow without being marked as moved by game code.
  onTransformChanged();
}

void Transform::detachFromParent() {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  parent_ = nullptr;
}

void Transform::setParent(Transform* newParent, bool keepWorld) {
  if (newParent == parent_ || newParent == this) return;
  if (newParent && newParent->isChildOf(this)) return;  // would make a cycle
  Vec3 wp = position();
  float wr = rotation();
  Vec3 ws = lossyScale();
  detachFromParent();
  parent_ = newParent;
  if (newParent) newParent->children_.push_back(this);
  if (gameObject()) gameObject()->onParentChanged();
  if (keepWorld) {
    if (parent_) {
      Vec2 local = parent_->worldToLocal().apply(wp.xy());
      localPosition_ = {local.x, local.y, wp.z - parent_->position().z};
      localRotation_ = wr - parent_->rotation();
      Vec3 ps = parent_->lossyScale();
      auto safeDiv = [](float a, float b) { return std::fabs(b) > 1e-8f ? a / b : a; };
      localScale_ = {safeDiv(ws.x, ps.x), safeDiv(ws.y, ps.y), safeDiv(ws.z, ps.z)};
    } else {
      localPosition_ = wp;
      localRotation_ = wr;
      localScale_ = ws;
    }
  }
  touch();
}

Transform* Transform::find(const std::string& path) const {
  auto slash = path.find('/');
  std::string head = path.substr(0, slash);
  for (Transform* c : children_) {
    if (c->gameObject()->name == head) {
      if (slash == std::string::npos) return c;
      if (Transform* deeper = c->find(path.substr(slash + 1))) return deeper;
    }
  }
  return nullptr;
}

size_t Transform::siblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  return static_cast<size_t>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::setSiblingIndex(size_t index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  index = std::min(index, sib.size());
  sib.insert(sib.begin() + static_cast<std::ptrdiff_t>(index), this);
  touch();
}

void Transform::setAsLastSibling() { setSiblingIndex(parent_ ? parent_->children_.size() : 0); }

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

bool Transform::isChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

}  // namespace gf

namespace gf {

std::vector<size_t> Transform::siblingPath() const {
  std::vector<size_t> path;
  for (const Transform* t = this; t->parent(); t = t->parent()) {
    const auto& siblings = t->parent()->children();
    path.push_back(size_t(std::find(siblings.begin(), siblings.end(), t) - siblings.begin()));
  }
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace gf
