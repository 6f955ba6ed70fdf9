/*
 * Runs a prefab's factory inside a ConstructionScope and places the root before that scope closes,
 * so held-back hooks find the tree already parented and positioned.
 */
#include "engine/scene/Prefab.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"

namespace gf {

ConstructionScope::ConstructionScope() { Engine::get().beginConstruction(); }
ConstructionScope::~ConstructionScope() { Engine::get().endConstruction(); }

GameObject* instantiate(const Prefab& prefab, Vec3 position, Transform* parent) {
  GameObject* root = nullptr;
  {
    ConstructionScope scope;
    root = prefab.build();
    if (!root) return nullptr;
    if (parent) root->transform().setParent(parent, false);
    // Comes after parenting, because setPosition converts the world point through whichever parent
    // is set then.
    root->transform().setPosition(position);
  }
  return root;
}

GameObject* instantiate(const Prefab& prefab, Transform* parent) {
  GameObject* root = nullptr;
  {
    ConstructionScope scope;
    root = prefab.build();
    if (!root) return nullptr;
    if (parent) root->transform().setParent(parent, false);
  }
  return root;
}

}  // namespace gf
