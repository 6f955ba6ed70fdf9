#pragma once
// Find-or-create access to a service component: the first one found among the loaded objects,
// or a new object named "Controller" carrying one. A later duplicate destroys itself.
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"

namespace glassfall {

template <class T>
class Singleton : public gf::Behaviour {
 public:
  static T* Instance() {
    if (!instance) {
      if (T* found = gf::GameObject::findObjectOfType<T>())
        instance = found;
      else
        instance = gf::GameObject::create("Controller")->addComponent<T>();
    }
    return instance.get();
  }

  void awake() override {
    if (!instance)
      instance = static_cast<T*>(this);
    else if (instance.get() != static_cast<T*>(this))
      gf::destroy(gameObject());
  }

 protected:
  static inline gf::Ref<T> instance;
};

}  // namespace glassfall
