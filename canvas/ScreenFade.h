#pragma once
// A soft cut between scenes: when a new scene (a level, or home again) has loaded, the screen
// comes up out of a dark curtain over a third of a second on unscaled time. It only draws: it
// takes no touch and delays nothing. The launch's first scene comes up at once.
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace gf {
class Image;
}

namespace glassfall {

class ScreenFade : public gf::Behaviour {
 public:
  gf::Ref<gf::Image> Curtain;  // full screen, drawn over every panel
  float duration = 0.3f;
  float darkest = 0.85f;  // the curtain's alpha when a scene has just come in

  void onEnable() override;
  void onDisable() override;
  void update() override;
  // Starts the curtain's fade from its darkest.
  void begin();
  bool fading() const { return left_ > 0; }

 private:
  void apply();
  gf::Subscription sceneLoaded_;
  int loads_ = 0;
  float left_ = 0;
};

}  // namespace glassfall
