#include "engine/scene/Component.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"

namespace gf {

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? &gameObject_->transform() : nullptr; }

const std::string& Component::name() const { return gameObject_->name; }
const std::string& Component::tag() const { return gameObject_->tag; }
bool Component::compareTag(const std::string& t) const { return gameObject_ && gameObject_->tag == t; }

void Behaviour::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (gameObject_ && gameObject_->born()) Engine::get().syncComponent(this);
}

bool Behaviour::isActiveAndEnabled() const { return live_; }

void Behaviour::invoke(const std::string& method, float delay, std::function<void()> fn) {
  Engine& e = Engine::get();
  e.scheduler().invoke(this, method, e.time().time + delay, std::move(fn));
}

void Behaviour::cancelInvoke(const std::string& method) { Engine::get().scheduler().cancel(this, method); }
void Behaviour::cancelInvoke() { Engine::get().scheduler().cancelAll(this); }
bool Behaviour::isInvoking(const std::string& method) const {
  return Engine::get().scheduler().isInvoking(this, method);
}

uint64_t Behaviour::startRoutine(Routine routine) {
  if (!live_) return 0;  // an inactive behaviour cannot run routines
  return Engine::get().routines().start(this, std::move(routine));
}
void Behaviour::stopRoutine(uint64_t id) { Engine::get().routines().stop(id); }
void Behaviour::stopAllRoutines() { Engine::get().routines().stopAll(this); }

}  // namespace gf
