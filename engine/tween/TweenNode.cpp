#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/scene/Component.h"

namespace gf {

double TweenNode::totalLength() const {
  if (loops < 0) return kEndless;
  return static_cast<double>(delay) + cycleLength() * std::max(loops, 1);
}

bool TweenNode::animates(const Object* object) const {
  if (!object || !hasTarget) return false;
  Object* t = target.get();
  if (!t) return false;
  if (t == object) return true;
  // A tween on a transform (or any component) also counts for the object that carries it.
  auto* c = dynamic_cast<Component*>(t);
  return c && static_cast<const Object*>(c->gameObject()) == object;
}

void TweenNode::advance(double dt) {
  elapsed += dt;
  goTo(elapsed);
}

void TweenNode::goTo(double t) {
  if (killed) return;
  ++depth_;
  runGoTo(t);
  --depth_;
  if (depth_ == 0 && completeRequested_) finish();
}

void TweenNode::finish() {
  completeRequested_ = false;
  completing_ = true;
  elapsed = totalLength();
  ++depth_;
  runGoTo(elapsed);
  --depth_;
  completing_ = false;
  completeRequested_ = false;
  killed = true;
}

void TweenNode::complete() {
  if (killed || completing_) return;
  if (loops < 0) {
    killed = true;
    return;
  }
  if (depth_ > 0) {  // inside one of our own callbacks: finish once the current pass unwinds
    completeRequested_ = true;
    return;
  }
  finish();
}

void TweenNode::rewind() {
  elapsed = 0;
  loopsDone_ = 0;
  completed = false;
  if (started && targetAlive()) apply(evaluateEase(ease, 0.0f));
}

void TweenNode::runGoTo(double t) {
  if (!started) {
    if (t < delay - kTimeEps || !targetAlive()) return;
    started = true;
    capture();
    fire(onStart);
    if (stopped()) return;
  }
  const double u = std::max(0.0, t - delay);
  const double len = cycleLength();
  const int count = std::max(loops, 1);
  if (loops >= 0 && u >= len * count - kTimeEps) {
    renderCycle(count - 1, len, true);
  } else if (len <= 0) {
    renderCycle(loopsDone_, 0, false);  // endless and zero-length: show the end, never finish
  } else {
    double c = std::floor(u / len);
    int cycle = c >= INT_MAX ? INT_MAX - 1 : static_cast<int>(c);
    renderCycle(cycle, u - c * len, false);
  }
}

void TweenNode::renderCycle(int cycle, double local, bool finished) {
  if (!targetAlive()) return;
  const double len = cycleLength();
  float frac = len > 0 ? static_cast<float>(std::min(1.0, local / len)) : 1.0f;
  bool backward = loopType == LoopType::Yoyo && (cycle % 2) == 1;
  apply(evaluateEase(ease, backward ? 1.0f - frac : frac));
  fire(onUpdate);
  if (stopped()) return;
  int done = finished ? std::max(loops, 1) : cycle;
  if (done < loopsDone_) loopsDone_ = done;  // a yoyo sequence playing this node backwards
  while (loopsDone_ < done) {
    ++loopsDone_;
    fire(onStepComplete);
    if (stopped()) return;
  }
  if (!finished) {
    completed = false;
  } else if (!completed) {
    completed = true;
    fire(onComplete);
  }
}

void TweenNode::fire(std::function<void()>& slot) {
  if (!slot) return;
  // Moved out while it runs, so a callback that replaces itself does not destroy the running lambda.
  auto fn = std::move(slot);
  slot = nullptr;
  fn();
  if (!slot) slot = std::move(fn);
}

}  // namespace gf
