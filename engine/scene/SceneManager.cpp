#include "engine/scene/SceneManager.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace gf {

SceneManager::SceneManager()
    : active_(std::make_unique<Scene>(0, "Empty")),
      persistent_(std::make_unique<Scene>(Scene::kPersistentIndex, "DontDestroyOnLoad")) {
  active_->loaded_ = false;
}

SceneManager::~SceneManager() = default;

void SceneManager::setProvider(int firstIndex, int lastIndex, Builder builder, std::function<std::string(int)> namer,
                               std::function<bool(int)> available) {
  providers_.push_back({firstIndex, lastIndex, std::move(builder), std::move(namer), std::move(available)});
  if (lastIndex + 1 > sceneCount_) sceneCount_ = lastIndex + 1;
}

const SceneManager::Provider* SceneManager::providerFor(int index) const {
  for (auto it = providers_.rbegin(); it != providers_.rend(); ++it)
    if (index >= it->first && index <= it->last) return &*it;
  return nullptr;
}

std::string SceneManager::sceneName(int buildIndex) const {
  const Provider* p = providerFor(buildIndex);
  if (p && p->name) return p->name(buildIndex);
  return "Scene" + std::to_string(buildIndex);
}

int SceneManager::buildIndexOfName(const std::string& name) const {
  for (int i = 0; i < sceneCount_; ++i)
    if (sceneName(i) == name) return i;
  return -1;
}

void SceneManager::loadScene(int buildIndex) {
  if (!providerFor(buildIndex)) throw std::out_of_range("no scene with build index " + std::to_string(buildIndex));
  pending_ = buildIndex;
}

bool SceneManager::canLoadScene(int buildIndex) const {
  const Provider* p = providerFor(buildIndex);
  return p && (!p->available || p->available(buildIndex));
}

void SceneManager::loadScene(const std::string& name) {
  int index = buildIndexOfName(name);
  if (index < 0) throw std::out_of_range("no scene named \"" + name + "\"");
  loadScene(index);
}

bool SceneManager::servePendingLoad() {
  if (!pending_) return false;
  int index = *pending_;
  pending_.reset();
  const Provider* p = providerFor(index);
  Engine& e = Engine::get();
  Scene* old = active_.get();
  bool wasLoaded = old->loaded_;
  e.destroySceneObjects(*old);
  old->loaded_ = false;
  if (wasLoaded) {
    sceneUnloaded.emit(*old);
  }
  retired_.push_back(std::move(active_));
  active_ = std::make_unique<Scene>(index, sceneName(index));
  GF_LOG("loading scene %d (%s)", index, active_->name().c_str());
  // Hooks of the new objects wait until the whole scene is built; a builder that fails leaves
  // nothing behind, and its objects never wake.
  e.beginConstruction();
  try {
    p->build(index);
  } catch (const std::exception& err) {
    e.destroySceneObjects(*active_);
    e.endConstruction();
    if (onError_) {
      onError_(index, err);
      return false;
    }
    throw;
  }
  e.endConstruction();
  sceneLoaded.emit(*active_);
  return true;
}

}  // namespace gf
