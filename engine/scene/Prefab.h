#pragma once
// Templates of object trees: a named factory. instantiate builds the tree with its hooks held
// back until the whole tree exists, as when a saved object is cloned.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace gf {

class GameObject;
class Transform;

struct Prefab {
  std::string name;
  std::function<GameObject*()> build;  // builds the tree, returns its root
  explicit operator bool() const { return static_cast<bool>(build); }
};

// Builds `prefab` under `parent` (or in the active scene), the root placed at world `position`.
GameObject* instantiate(const Prefab& prefab, Vec3 position, Transform* parent = nullptr);
// Builds `prefab` keeping the root's local placement from the prefab.
GameObject* instantiate(const Prefab& prefab, Transform* parent = nullptr);

// Holds back awake/onEnable of the objects created while it lives; they run, in creation order,
// when the outermost scope closes.
class ConstructionScope {
 public:
  ConstructionScope();
  ~ConstructionScope();
  ConstructionScope(const ConstructionScope&) = delete;
  ConstructionScope& operator=(const ConstructionScope&) = delete;
};

}  // namespace gf
