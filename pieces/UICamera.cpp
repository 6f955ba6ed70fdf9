#include "pieces/UICamera.h"

#include "core/ThemeManager.h"
#include "engine/core/Engine.h"
#include "engine/render/LiquidRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace glassfall {

void UICamera::lateUpdate() {
  gf::LiquidRenderer* surface = _liquidSurface.get();
  if (!surface || !gf::Renderer::current()) return;  // nothing is drawn: nothing to composite
  std::vector<gf::Vec2> drops;
  for (gf::GameObject* go : gf::Engine::get().objects())
    if (go && go->layer == liquidLayer && go->activeInHierarchy() && !go->isDestroyPending()) {
      gf::Vec3 p = go->transform().position();
      drops.push_back({p.x, p.y});
    }
  surface->setParticles(std::move(drops));
  if (ThemeManager* themes = ThemeManager::Instance.get()) {
    const WineMaterial& wine = *themes->wineMaterial;
    surface->fillColor = wine.color;
    // The outline is the stroke colour, deepened so the edge reads against the fill.
    surface->outlineColor = gf::Color{wine.strokeColor.r * 0.55f, wine.strokeColor.g * 0.55f, wine.strokeColor.b * 0.55f, 1};
  }
}

}  // namespace glassfall
