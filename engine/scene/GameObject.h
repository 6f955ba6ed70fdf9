#pragma once
// Game objects: a name, tag, layer, active flag, a transform and components.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/TypeCast.h"
#include "engine/scene/Component.h"

namespace gf {

class Transform;
class Scene;
class Engine;

class GameObject : public Object {
 public:
  // Creates an object in the active scene (or under `parent`, in the parent's scene). Inside a
  // ConstructionScope its hooks wait until the scope closes.
  static GameObject* create(const std::string& name = "GameObject", Transform* parent = nullptr);
  // Same, with a transform of type T (RectTransform for UI objects).
  template <class T>
  static GameObject* createWith(const std::string& name, Transform* parent = nullptr);

  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform& transform() const { return *transform_; }
  Scene* scene() const { return scene_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void setActive(bool active);
  bool compareTag(const std::string& t) const { return tag == t; }
  bool isDestroyPending() const { return destroyPending_; }
  bool born() const { return born_; }  // false while a construction scope holds its hooks back

  template <class T, class... Args>
  T* addComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    attach(std::move(c));
    return raw;
  }
  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (!c->isDestroyPending())
        if (auto* t = typeCast<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->isDestroyPending())
        if (auto* t = typeCast<T>(c.get())) out.push_back(t);
    return out;
  }
  // Depth-first, this object first. Inactive objects only when asked for.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* getComponentInParent() const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Whether any component of this object, enabled or not, asks for stay messages (see
  // Component::wantsStayMessages): the physics asks it of both sides of every touch, every step.
  bool wantsStayMessages() const { return wantsStays_; }
  // Whether any object at all does: while none does, the physics skips its scan for stays.
  static bool anyWantsStayMessages() { return stayListeners_ > 0; }
  std::vector<GameObject*> childObjects() const;
  GameObject* parentObject() const;

  // Lookups over active objects of every loaded scene.
  static GameObject* find(const std::string& name);
  static GameObject* findWithTag(const std::string& tag);
  static std::vector<GameObject*> findGameObjectsWithTag(const std::string& tag);
  template <class T>
  static T* findObjectOfType();
  template <class T>
  static std::vector<T*> findObjectsOfType();

 private:
  friend class Engine;
  friend class Transform;
  friend void dontDestroyOnLoad(GameObject* object);
  explicit GameObject(std::string n);
  void onParentChanged();
  void attach(std::unique_ptr<Component> c);
  void setWantsStays(bool wants);
  static GameObject* createWithTransform(const std::string& name, Transform* parent, std::unique_ptr<Transform> t);
  // Every object of the engine in creation order, null and dead ones too (see isLive), without a
  // copy: for lookups that create and destroy nothing while they walk it.
  static const std::vector<GameObject*>& allObjects();
  bool isLive() const { return born_ && !destroyPending_; }

  std::unique_ptr<Transform> transformOwner_;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;  // [0] is the transform
  Scene* scene_ = nullptr;
  bool activeSelf_ = true;
  bool born_ = false;  // false while a construction scope holds back its hooks
  bool destroyPending_ = false;
  bool wantsStays_ = false;              // kept as components come and go
  static inline int stayListeners_ = 0;  // objects whose wantsStays_ is set
  float destroyAt_ = -1;
  size_t slot_ = 0;  // index in the engine's object list
};

// Destroys an object (with its children) or a component at the end of the frame, or after
// `delay` seconds of game time.
void destroy(GameObject* object, float delay = 0);
void destroy(Component* component);
// Moves a root object (and its children) to the set that survives scene loads.
void dontDestroyOnLoad(GameObject* object);

}  // namespace gf

namespace gf {

template <class T>
GameObject* GameObject::createWith(const std::string& name, Transform* parent) {
  return createWithTransform(name, parent, std::make_unique<T>());
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (auto* c = getComponent<T>()) return c;
  for (GameObject* child : childObjects())
    if (auto* c = child->getComponentInChildren<T>(includeInactive)) return c;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy()) return out;
  for (T* c : getComponents<T>()) out.push_back(c);
  for (GameObject* child : childObjects()) {
    auto more = child->getComponentsInChildren<T>(includeInactive);
    out.insert(out.end(), more.begin(), more.end());
  }
  return out;
}

template <class T>
T* GameObject::getComponentInParent() const {
  for (const GameObject* go = this; go; go = go->parentObject())
    if (auto* c = go->getComponent<T>()) return c;
  return nullptr;
}

template <class T>
T* GameObject::findObjectOfType() {
  for (GameObject* go : allObjects())
    if (go && go->isLive() && go->activeInHierarchy())
      if (auto* c = go->getComponent<T>()) return c;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::findObjectsOfType() {
  std::vector<T*> out;
  for (GameObject* go : allObjects())
    if (go && go->isLive() && go->activeInHierarchy())
      for (auto& c : go->components_)
        if (!c->isDestroyPending())
          if (auto* t = typeCast<T>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* Component::getComponent() const {
  return gameObject_ ? gameObject_->getComponent<T>() : nullptr;
}

}  // namespace gf

#include "engine/scene/Transform.h"
