#pragma once
// The settings and controls shared by Tween and Sequence handles, returning the handle's own type
// so calls chain: doScale(t, 1, 0.25f).setEase(Ease::OutBack).setId("Open").onComplete(fn).
// A handle is a shared reference to the running tween; an empty or finished one ignores calls.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/TweenNode.h"

namespace gf {

template <class Self>
class TweenOps {
 public:
  // Settings (meant before the tween starts; a tween inside a sequence follows the sequence's
  // id, update clock and pause state, so set its delay and loops before adding it).
  Self& setDelay(float seconds) {
    return set([&](TweenNode& n) { n.delay = seconds > 0 ? seconds : 0; });
  }
  Self& setEase(Ease ease) {
    return set([&](TweenNode& n) { n.ease = ease; });
  }
  Self& setId(std::string id) {
    return set([&](TweenNode& n) { n.id = std::move(id); });
  }
  // True: runs on unscaled time, so it plays while the time scale is 0.
  Self& setUpdate(bool unscaled) {
    return set([&](TweenNode& n) { n.unscaled = unscaled; });
  }
  // count: cycles in all (1 plays once), -1 endless.
  Self& setLoops(int count, LoopType type = LoopType::Restart) {
    return set([&](TweenNode& n) {
      n.loops = count < 0 ? -1 : (count == 0 ? 1 : count);
      n.loopType = type;
    });
  }
  // The end value is a change from the start value rather than an absolute value.
  Self& setRelative(bool on = true) {
    return set([&](TweenNode& n) { n.relative = on; });
  }
  // Ties the tween to an object: it is dropped when the object dies, and found by target queries.
  Self& setTarget(Ref<Object> target) {
    return set([&](TweenNode& n) {
      n.hasTarget = static_cast<bool>(target);
      n.target = std::move(target);
    });
  }
  Self& onStart(std::function<void()> fn) {
    return set([&](TweenNode& n) { n.onStart = std::move(fn); });
  }
  Self& onUpdate(std::function<void()> fn) {
    return set([&](TweenNode& n) { n.onUpdate = std::move(fn); });
  }
  Self& onStepComplete(std::function<void()> fn) {
    return set([&](TweenNode& n) { n.onStepComplete = std::move(fn); });
  }
  Self& onComplete(std::function<void()> fn) {
    return set([&](TweenNode& n) { n.onComplete = std::move(fn); });
  }

  // Controls.
  Self& pause() {
    return set([](TweenNode& n) { n.paused = true; });
  }
  Self& play() {
    return set([](TweenNode& n) { n.paused = false; });
  }
  // complete = true jumps to the end first, running onComplete (not for endless loops).
  void kill(bool complete = false) {
    if (!node_) return;
    if (complete)
      node_->complete();
    else
      node_->killed = true;
  }
  void complete() { kill(true); }

  // Queries.
  bool valid() const { return node_ != nullptr; }
  bool isActive() const { return node_ && !node_->killed && !node_->completed; }
  bool isPlaying() const { return isActive() && !node_->paused; }
  bool isComplete() const { return node_ && node_->completed; }
  bool hasStarted() const { return node_ && node_->started; }
  double elapsed() const { return node_ ? node_->elapsed : 0; }
  double totalDuration() const { return node_ ? node_->totalLength() : 0; }
  const std::string& id() const {
    static const std::string none;
    return node_ ? node_->id : none;
  }
  const std::shared_ptr<TweenNode>& node() const { return node_; }

 protected:
  TweenOps() = default;
  explicit TweenOps(std::shared_ptr<TweenNode> node) : node_(std::move(node)) {}
  template <class Fn>
  Self& set(Fn fn) {
    if (node_) fn(*node_);
    return static_cast<Self&>(*this);
  }
  std::shared_ptr<TweenNode> node_;
};

}  // namespace gf
