#include "screens/settings/FullscreenSwitch.h"

#include "canvas/GameCanvasControl.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

namespace glassfall {

namespace {
gf::Window* window() {
  gf::RenderSystem* render = gf::RenderSystem::instance();
  return render ? render->window() : nullptr;
}
}  // namespace

bool FullscreenSwitch::fullscreen() {
  gf::Window* w = window();
  return w && w->fullscreen();
}

void FullscreenSwitch::OnFullscreenButtonPressed() {
  GameCanvasControl::AnimateButtonAndDecide(gameObject(), [] {
    if (gf::Window* w = window()) w->setFullscreen(!w->fullscreen());
  });
}

void FullscreenSwitch::update() {
  auto* image = Icon ? Icon->getComponent<gf::Image>() : nullptr;
  if (image) image->color.a = fullscreen() ? 1.0f : 0.25f;
}

}  // namespace glassfall
