#pragma once
// A loaded scene: its build index and name. Objects point at their scene; the persistent scene
// holds everything marked dontDestroyOnLoad.
#include <string>

namespace gf {

class Scene {
 public:
  Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}
  int buildIndex() const { return buildIndex_; }
  const std::string& name() const { return name_; }
  bool isPersistent() const { return buildIndex_ == kPersistentIndex; }
  bool isLoaded() const { return loaded_; }

  static constexpr int kPersistentIndex = -1;

 private:
  friend class SceneManager;
  int buildIndex_;
  std::string name_;
  bool loaded_ = true;
};

}  // namespace gf
