#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceNode.h"

namespace gf {

Sequence::Sequence(std::shared_ptr<SequenceNode> node) : TweenOps<Sequence>(std::move(node)) {}

SequenceNode* Sequence::seq() const { return static_cast<SequenceNode*>(node_.get()); }

double Sequence::length() const { return node_ ? seq()->length() : 0; }

Sequence& Sequence::insert(float at, const Tween& tween) {
  if (!node_ || !tween.node()) return *this;
  seq()->insert(at, tween.node());
  seq()->lastAt = at > 0 ? at : 0;
  return *this;
}

Sequence& Sequence::append(const Tween& tween) { return insert(static_cast<float>(length()), tween); }

Sequence& Sequence::join(const Tween& tween) {
  return node_ ? insert(static_cast<float>(seq()->lastAt), tween) : *this;
}

Sequence& Sequence::appendInterval(float seconds) {
  if (node_ && seconds > 0) seq()->extendTo(seq()->length() + seconds);
  return *this;
}

Sequence& Sequence::prependInterval(float seconds) {
  if (node_) seq()->prepend(seconds);
  return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> fn) {
  if (node_) seq()->insertCallback(seq()->length(), std::move(fn));
  return *this;
}

Sequence& Sequence::insertCallback(float at, std::function<void()> fn) {
  if (node_) seq()->insertCallback(at, std::move(fn));
  return *this;
}

}  // namespace gf
