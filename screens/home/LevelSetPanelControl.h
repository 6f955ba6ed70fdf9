#pragma once
// Holder of the set pictures of the level selection, one per set of ten levels, and of the
// panels' backgrounds, which show the theme's background picture.
#include <optional>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace glassfall {

class LevelSetPanelControl : public gf::Behaviour {
 public:
  static inline gf::Ref<LevelSetPanelControl> Instance;

  std::vector<std::optional<gf::Sprite>> LevelSS = std::vector<std::optional<gf::Sprite>>(30);
  std::vector<gf::Ref<gf::GameObject>> BackgroundImages;  // handed to the theme manager's screen images
  // The grid with its background, and the panel of one set that covers it whole: the grid is not
  // drawn while that panel is up (a software renderer pays for every covered pixel).
  gf::Ref<gf::GameObject> Content, LevelPanel;

  void awake() override { Instance = this; }
  void update() override;
};

}  // namespace glassfall
