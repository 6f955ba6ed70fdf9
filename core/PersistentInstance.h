#pragma once
// The rule every run-wide manager follows when it is created: the first one becomes the single
// instance and survives scene loads; a later duplicate destroys itself.
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"

namespace glassfall {

// True when `self` is (or became) the instance; false for a duplicate, which is being destroyed.
template <class T>
bool claimPersistentInstance(gf::Ref<T>& instance, T* self) {
  if (!instance)
    instance = self;
  else if (instance.get() != self) {
    gf::destroy(self->gameObject());
    return false;
  }
  gf::dontDestroyOnLoad(self->gameObject());
  return true;
}

}  // namespace glassfall
