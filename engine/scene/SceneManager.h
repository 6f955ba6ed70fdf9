#pragma once
// Scenes by build index. A load is requested and served at the start of the next frame: the
// active scene's objects are destroyed (sceneUnloaded), the new scene is built by its provider
// and sceneLoaded is raised.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Scene.h"

namespace gf {

class SceneManager {
 public:
  using Builder = std::function<void(int buildIndex)>;
  using ErrorHandler = std::function<void(int buildIndex, const std::exception& error)>;

  SceneManager();
  ~SceneManager();

  // One provider may serve a range of build indices (a game's level loader serves all its levels). `available`
  // says whether one of them can be built now (a level whose file has not shipped cannot); without
  // it every index of the range can.
  void setProvider(int firstIndex, int lastIndex, Builder builder, std::function<std::string(int)> namer = {},
                   std::function<bool(int)> available = {});
  void setSceneCount(int count) { sceneCount_ = count; }
  int sceneCountInBuildSettings() const { return sceneCount_; }
  // Called when a provider throws; the half-built scene is already gone.
  void setLoadErrorHandler(ErrorHandler handler) { onError_ = std::move(handler); }

  void loadScene(int buildIndex);
  void loadScene(const std::string& name);
  // Whether loadScene(buildIndex) would build a scene: a provider serves it and it is available.
  bool canLoadScene(int buildIndex) const;
  bool hasPendingLoad() const { return pending_.has_value(); }

  Scene& activeScene() { return *active_; }
  Scene& persistentScene() { return *persistent_; }
  int activeSceneIndex() const { return active_->buildIndex(); }
  std::string sceneName(int buildIndex) const;
  int buildIndexOfName(const std::string& name) const;

  Signal<Scene&> sceneLoaded;
  Signal<Scene&> sceneUnloaded;

  // Frame loop: serves a pending request. Returns true when a scene was loaded.
  bool servePendingLoad();

 private:
  struct Provider {
    int first, last;
    Builder build;
    std::function<std::string(int)> name;
    std::function<bool(int)> available;
  };
  const Provider* providerFor(int index) const;

  std::vector<Provider> providers_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::vector<std::unique_ptr<Scene>> retired_;  // unloaded scenes stay addressable for stale pointers
  std::optional<int> pending_;
  int sceneCount_ = 1;
  ErrorHandler onError_;
};

}  // namespace gf
