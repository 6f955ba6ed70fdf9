#pragma once
// Components and behaviours: the pieces attached to game objects, with the lifecycle hooks the
// engine calls (awake, onEnable, start, update, fixedUpdate, lateUpdate, onDisable, onDestroy and
// the contact messages).
#include <functional>
#include <string>

#include "engine/core/Object.h"

namespace gf {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;
class Routine;

class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool compareTag(const std::string& t) const;

  template <class T>
  T* getComponent() const;

  // Lifecycle hooks; every one is optional.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void fixedUpdate() {}
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

  // Contact messages from the physics step, dispatched after the step.
  virtual void onCollisionEnter2D(const Collision2D&) {}
  virtual void onCollisionStay2D(const Collision2D&) {}
  virtual void onCollisionExit2D(const Collision2D&) {}
  virtual void onTriggerEnter2D(Collider2D&) {}
  virtual void onTriggerStay2D(Collider2D&) {}
  virtual void onTriggerExit2D(Collider2D&) {}
  // Stay messages come every step for every touch, so they go only to components that ask for
  // them here (a component overriding a stay hook returns true). Asked once, as the component
  // is added to its object: the answer is the component's for life.
  virtual bool wantsStayMessages() const { return false; }
  // The application went to the background (paused true) or came back (false): a phone's home
  // button, a minimised window.
  virtual void onApplicationPause(bool /*paused*/) {}

  // Only behaviours can be switched off; plain components count as always enabled.
  virtual bool isBehaviour() const { return false; }
  bool isDestroyPending() const { return destroyPending_; }

 private:
  friend class GameObject;
  friend class Engine;
  friend class Behaviour;
  GameObject* gameObject_ = nullptr;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // onEnable ran and onDisable has not
  bool destroyPending_ = false;
  int liveSlot_ = -1;  // index in the engine's list of live behaviours
};

class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // Enabled and on an active object: the state in which update and the other hooks run.
  bool isActiveAndEnabled() const;
  bool isBehaviour() const override { return true; }

  // Runs `fn` after `delay` seconds of game time, filed under `method` so it can be cancelled.
  // Dropped if this behaviour is destroyed first.
  void invoke(const std::string& method, float delay, std::function<void()> fn);
  void cancelInvoke(const std::string& method);
  void cancelInvoke();
  bool isInvoking(const std::string& method) const;

  // Starts a routine owned by this behaviour; it stops when the behaviour is disabled or destroyed.
  // Returns an id for stopRoutine.
  uint64_t startRoutine(Routine routine);
  void stopRoutine(uint64_t id);
  void stopAllRoutines();

 private:
  bool enabled_ = true;
};

}  // namespace gf

// getComponent and friends need the whole object.
#include "engine/scene/GameObject.h"
