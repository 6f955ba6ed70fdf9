#include "engine/tween/SequenceNode.h"

#include <algorithm>

namespace gf {

double SequenceNode::span(const TweenNode& n) { return n.totalLength(); }

bool SequenceNode::animates(const Object* object) const {
  if (TweenNode::animates(object)) return true;
  for (const Item& it : items_)
    if (it.node && it.node->animates(object)) return true;
  return false;
}

void SequenceNode::insert(double at, std::shared_ptr<TweenNode> node) {
  if (!node || node->parent) return;
  for (const TweenNode* up = this; up; up = up->parent)
    if (up == node.get()) return;  // a sequence cannot hold itself, however deep
  node->parent = this;
  if (node->loops < 0) node->loops = 1;  // an endless nested tween would make the timeline endless
  node->elapsed = 0;
  at = std::max(0.0, at);
  length_ = std::max(length_, at + span(*node));
  auto pos = std::upper_bound(items_.begin(), items_.end(), at, [](double a, const Item& it) { return a < it.at; });
  items_.insert(pos, Item{at, std::move(node), nullptr, false});
}

void SequenceNode::insertCallback(double at, std::function<void()> fn) {
  at = std::max(0.0, at);
  length_ = std::max(length_, at);
  auto pos = std::upper_bound(items_.begin(), items_.end(), at, [](double a, const Item& it) { return a < it.at; });
  items_.insert(pos, Item{at, nullptr, std::move(fn), false});
}

void SequenceNode::extendTo(double length) { length_ = std::max(length_, length); }

void SequenceNode::prepend(double seconds) {
  if (seconds <= 0) return;
  for (Item& it : items_) it.at += seconds;
  if (!items_.empty()) lastAt += seconds;  // what was placed moved with the shift
  length_ += seconds;
}

void SequenceNode::rewind() {
  resetItems();
  elapsed = 0;
  loopsDone_ = 0;
  completed = false;
  cycle_ = 0;
  local_ = 0;
}

void SequenceNode::resetItems() {
  // Latest first, so where two nested tweens drive one value the earliest start value wins.
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    if (it->node && it->node->started) it->node->rewind();
    it->fired = false;
  }
}

void SequenceNode::renderCycle(int cycle, double local, bool finished) {
  const bool yoyo = loopType == LoopType::Yoyo;
  const double len = length_;
  while (cycle_ < cycle) {
    // Finish the cycle being shown, then turn round (yoyo) or rewind (restart).
    double end = (yoyo && cycle_ % 2 == 1) ? 0.0 : len;
    renderRange(local_, end);
    if (stopped()) return;
    ++cycle_;
    ++loopsDone_;
    fire(onStepComplete);
    if (stopped()) return;
    if (yoyo) {
      local_ = end;
    } else {
      resetItems();
      local_ = 0;
    }
  }
  double pos = (yoyo && cycle % 2 == 1) ? len - local : local;
  renderRange(local_, pos);
  local_ = pos;
  if (stopped()) return;
  fire(onUpdate);
  if (stopped()) return;
  if (finished && !completed) {
    completed = true;
    ++loopsDone_;
    fire(onStepComplete);
    if (stopped()) return;
    fire(onComplete);
  }
}

void SequenceNode::renderRange(double from, double to) {
  // Items may be added by callbacks while this runs, so walk by index and re-read the size.
  if (to >= from) {
    for (size_t i = 0; i < items_.size(); ++i) {
      if (items_[i].at > to + kTimeEps) break;
      if (!items_[i].node) {
        if (items_[i].fired) continue;
        items_[i].fired = true;
        auto fn = items_[i].callback;  // copied: the callback may add items and move this one
        if (fn) fn();
      } else {
        std::shared_ptr<TweenNode> node = items_[i].node;
        double s = span(*node);
        if (node->completed) continue;
        node->goTo(std::clamp(to - items_[i].at, 0.0, s));
      }
      if (stopped()) return;
    }
  } else {
    for (size_t k = items_.size(); k-- > 0;) {
      if (k >= items_.size()) continue;
      Item& it = items_[k];
      if (it.at > from + kTimeEps) continue;  // not reached on the way out
      if (!it.node) {
        if (!it.fired || it.at < to - kTimeEps) continue;
        it.fired = false;
        auto fn = it.callback;
        if (fn) fn();
      } else {
        std::shared_ptr<TweenNode> node = it.node;
        double s = span(*node);
        if (!node->started || to - it.at >= s) continue;
        node->goTo(std::max(0.0, to - it.at));
      }
      if (stopped()) return;
    }
  }
}

}  // namespace gf
