#include "engine/tween/TweenSystem.h"

#include <algorithm>

namespace gf {

TweenSystem::~TweenSystem() {
  // Callbacks may hold handles to other tweens; mark everything dead before the list goes.
  for (auto& n : active_) n->killed = true;
}

void TweenSystem::add(std::shared_ptr<TweenNode> node) {
  if (node) active_.push_back(std::move(node));
}

void TweenSystem::onAnimate() {
  const TimeState& ts = Engine::get().time();
  const double scaled = ts.deltaTime, real = ts.unscaledDeltaTime;
  ++updating_;
  // Tweens created by callbacks during this pass join the list but wait for the next frame.
  const size_t n = active_.size();
  for (size_t i = 0; i < n; ++i) {
    TweenNode* t = active_[i].get();  // the list owns it until compact(), even if it grows
    if (!live(*t)) continue;
    if (!t->targetAlive()) {
      t->killed = true;  // the animated object is gone: drop without callbacks
      continue;
    }
    if (t->paused) continue;
    t->advance(t->unscaled ? real : scaled);
  }
  --updating_;
  compact();
}

void TweenSystem::compact() {
  if (updating_ > 0) return;
  std::erase_if(active_, [this](const std::shared_ptr<TweenNode>& t) { return !live(*t); });
}

template <class Pred, class Fn>
int TweenSystem::forEachMatch(Pred pred, Fn fn) {
  int count = 0;
  // By index: a kill that completes a tween runs its callbacks, which may add tweens.
  for (size_t i = 0; i < active_.size(); ++i) {
    std::shared_ptr<TweenNode> t = active_[i];
    if (!live(*t) || !pred(*t)) continue;
    fn(*t);
    ++count;
  }
  return count;
}

namespace {
void end(TweenNode& t, bool complete) {
  if (complete)
    t.complete();
  else
    t.killed = true;
}
}  // namespace

int TweenSystem::kill(std::string_view id, bool complete) {
  return forEachMatch([&](const TweenNode& t) { return t.id == id; }, [&](TweenNode& t) { end(t, complete); });
}

int TweenSystem::killTarget(const Object* target, bool complete) {
  return forEachMatch([&](const TweenNode& t) { return t.animates(target); }, [&](TweenNode& t) { end(t, complete); });
}

int TweenSystem::killAll(bool complete) {
  return forEachMatch([](const TweenNode&) { return true; }, [&](TweenNode& t) { end(t, complete); });
}

int TweenSystem::pause(std::string_view id) {
  return forEachMatch([&](const TweenNode& t) { return t.id == id; }, [](TweenNode& t) { t.paused = true; });
}

int TweenSystem::play(std::string_view id) {
  return forEachMatch([&](const TweenNode& t) { return t.id == id; }, [](TweenNode& t) { t.paused = false; });
}

int TweenSystem::pauseTarget(const Object* target) {
  return forEachMatch([&](const TweenNode& t) { return t.animates(target); }, [](TweenNode& t) { t.paused = true; });
}

int TweenSystem::playTarget(const Object* target) {
  return forEachMatch([&](const TweenNode& t) { return t.animates(target); }, [](TweenNode& t) { t.paused = false; });
}

bool TweenSystem::isTweening(const Object* target, bool onlyPlaying) const {
  if (!target) return false;
  return std::any_of(active_.begin(), active_.end(), [&](const auto& t) {
    return live(*t) && t->targetAlive() && (!onlyPlaying || !t->paused) && t->animates(target);
  });
}

bool TweenSystem::isTweening(std::string_view id, bool onlyPlaying) const {
  return std::any_of(active_.begin(), active_.end(), [&](const auto& t) {
    return live(*t) && t->targetAlive() && (!onlyPlaying || !t->paused) && t->id == id;
  });
}

size_t TweenSystem::activeCount() const {
  return static_cast<size_t>(std::count_if(active_.begin(), active_.end(), [this](const auto& t) { return live(*t); }));
}

}  // namespace gf
