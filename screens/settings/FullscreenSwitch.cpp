#include "screens/settings/FullscreenSwitch.h"

#include "canvas/GameCanvasControl.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "screens/settings/SwitchIcon.h"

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
  if (gf::Graphic* image = SwitchIcon::of(gameObject())) image->color.a = fullscreen() ? 1.0f : 0.25f;
}

}  // namespace glassfall
