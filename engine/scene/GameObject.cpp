#include "engine/scene/GameObject.h"

#include "engine/core/Engine.h"

namespace gf {

GameObject::GameObject(std::string n) : name(std::move(n)) {}

GameObject::~GameObject() { setWantsStays(false); }

void GameObject::setWantsStays(bool wants) {
  if (wants == wantsStays_) return;
  wantsStays_ = wants;
  stayListeners_ += wants ? 1 : -1;
}

GameObject* GameObject::create(const std::string& name, Transform* parent) {
  return createWithTransform(name, parent, std::make_unique<Transform>());
}

GameObject* GameObject::createWithTransform(const std::string& name, Transform* parent, std::unique_ptr<Transform> t) {
  Engine& e = Engine::get();
  std::unique_ptr<GameObject> go(new GameObject(name));
  GameObject* raw = go.get();
  t->gameObject_ = raw;
  raw->transform_ = t.get();
  raw->components_.push_back(std::move(t));
  raw->scene_ = parent ? parent->gameObject()->scene_ : &e.scenes().activeScene();
  e.registerObject(std::move(go));
  if (parent) {
    raw->transform_->parent_ = parent;
    parent->children_.push_back(raw->transform_);
  }
  if (raw->born_) e.syncSubtree(raw);
  return raw;
}

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = transform_; t; t = t->parent())
    if (!t->gameObject()->activeSelf_) return false;
  return true;
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (born_) Engine::get().syncSubtree(this);
}

void GameObject::attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(c));
  if (raw->wantsStayMessages()) setWantsStays(true);
  if (born_) Engine::get().syncComponent(raw);
}

void GameObject::onParentChanged() {
  Engine& e = Engine::get();
  Transform* p = transform_->parent();
  Scene* s = p ? p->gameObject()->scene_ : scene_;
  // The whole subtree lives in its new parent's scene.
  std::vector<GameObject*> stack{this};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    g->scene_ = s;
    for (GameObject* c : g->childObjects()) stack.push_back(c);
  }
  if (born_) e.syncSubtree(this);
}

std::vector<GameObject*> GameObject::childObjects() const {
  std::vector<GameObject*> out;
  out.reserve(transform_->children().size());
  for (Transform* c : transform_->children()) out.push_back(c->gameObject());
  return out;
}

GameObject* GameObject::parentObject() const {
  return transform_->parent() ? transform_->parent()->gameObject() : nullptr;
}

const std::vector<GameObject*>& GameObject::allObjects() { return Engine::get().objects(); }

// Lookups test the name or tag first: it lies near the start of the object, and it rules out
// nearly all of the game's thousand objects without reading further.
GameObject* GameObject::find(const std::string& name) {
  for (GameObject* go : allObjects())
    if (go && go->name == name && go->isLive() && go->activeInHierarchy()) return go;
  return nullptr;
}

GameObject* GameObject::findWithTag(const std::string& tag) {
  for (GameObject* go : allObjects())
    if (go && go->tag == tag && go->isLive() && go->activeInHierarchy()) return go;
  return nullptr;
}

std::vector<GameObject*> GameObject::findGameObjectsWithTag(const std::string& tag) {
  std::vector<GameObject*> out;
  for (GameObject* go : allObjects())
    if (go && go->tag == tag && go->isLive() && go->activeInHierarchy()) out.push_back(go);
  return out;
}

void destroy(GameObject* object, float delay) {
  if (!object) return;
  if (delay > 0)
    Engine::get().scheduleDestroy(object, delay);
  else
    Engine::get().markDestroy(object);
}

void destroy(Component* component) {
  if (!component) return;
  if (component == &component->gameObject()->transform()) {
    destroy(component->gameObject());  // a transform goes with its object
    return;
  }
  Engine::get().markDestroy(component);
}

void dontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  GameObject* root = object->transform().root()->gameObject();
  Scene* persistent = &Engine::get().scenes().persistentScene();
  std::vector<GameObject*> stack{root};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    g->scene_ = persistent;
    for (GameObject* c : g->childObjects()) stack.push_back(c);
  }
}

}  // namespace gf
