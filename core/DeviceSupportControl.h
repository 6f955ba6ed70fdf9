#pragma once
// Tall screens: detects them and moves or shrinks the panels that would crowd them.
#include <vector>

#include "engine/scene/Component.h"

namespace glassfall {

class DeviceSupportControl : public gf::Behaviour {
 public:
  static inline gf::Ref<DeviceSupportControl> Instance;

  bool LongDevice = false;
  std::vector<gf::Ref<gf::GameObject>> ToPanels;  // 8 slots
  gf::Ref<gf::GameObject> RemainingBallPanel, SkipButton, StorePanel, FortuneWheelPanel, ScratchCardPanel, HomeBadge,
      StorePanelFurther;
  bool SupportRenderTexture = true;

  void awake() override;
  void onEnable() override;

  static bool isLong(int width, int height) { return height > 1.9f * width; }

 private:
  bool duplicate_ = false;
};

}  // namespace glassfall
