#include "canvas/ScreenFade.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace glassfall {

void ScreenFade::onEnable() {
  sceneLoaded_ = gf::Engine::get().scenes().sceneLoaded.subscribe([this](gf::Scene&) {
    if (loads_++ > 0) begin();
  });
  apply();
}

void ScreenFade::onDisable() { sceneLoaded_ = {}; }

void ScreenFade::begin() {
  left_ = duration;
  apply();
}

void ScreenFade::update() {
  if (left_ <= 0) return;
  left_ = std::max(0.0f, left_ - gf::Engine::get().time().unscaledDeltaTime);
  apply();
}

void ScreenFade::apply() {
  gf::Image* curtain = Curtain.get();
  if (!curtain) return;
  float t = duration > 0 ? left_ / duration : 0;
  curtain->color.a = darkest * t * t;  // quick at first, gentle at the end
  curtain->gameObject()->setActive(left_ > 0);
}

}  // namespace glassfall
