#include "pieces/UICamera.h"

#include <algorithm>
#include <cmath>

#include "core/ThemeManager.h"
#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LiquidRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "pieces/WineFill.h"
#include "pieces/WineLook.h"

namespace glassfall {

namespace {

struct GlassFrame {
  const gf::GameObject* glass;
  gf::Vec2 centre;
  float angle, scale;
  int inside = 0;
};

gf::Vec2 toGlass(const GlassFrame& g, gf::Vec2 world) {
  float r = -g.angle * gf::kDeg2Rad, c = std::cos(r), s = std::sin(r);
  gf::Vec2 d = (world - g.centre) * (1 / g.scale);
  return {c * d.x - s * d.y, s * d.x + c * d.y};
}

// The two points of a clipped bowl that lie on its surface line: its ends.
void surfaceEnds(const std::vector<gf::Vec2>& wine, gf::Vec2 point, float slope, gf::Vec2& from, gf::Vec2& to) {
  bool any = false;
  for (gf::Vec2 v : wine) {
    if (std::fabs(v.y - point.y - slope * (v.x - point.x)) > 1e-3f) continue;
    if (!any || v.x < from.x) from = v;
    if (!any || v.x > to.x) to = v;
    any = true;
  }
  if (!any) from = to = point;
}

}  // namespace

void UICamera::applyColours() {
  ThemeManager* themes = ThemeManager::Instance.get();
  if (!themes) return;
  const WineMaterial& wine = *themes->wineMaterial;
  gf::Color stroke{wine.strokeColor.r * 0.55f, wine.strokeColor.g * 0.55f, wine.strokeColor.b * 0.55f, 1};
  if (gf::LiquidRenderer* surface = _liquidSurface.get()) {
    surface->fillColor = wine.color;
    // The outline is the stroke colour, deepened so the edge reads against the fill.
    surface->outlineColor = stroke;
  }
  if (WineLook* look = _wineLook.get()) {
    look->fillColor = wine.color;
    look->surfaceColor = lerp(wine.color, gf::Color::white(), 0.35f);
  }
}

void UICamera::lateUpdate() {
  if (!gf::Renderer::current()) return;  // nothing is drawn: nothing to composite
  gf::LiquidRenderer* surface = _liquidSurface.get();
  WineLook* look = _wineLook.get();
  if (!surface) return;
  const float dt = gf::Engine::get().time().deltaTime;
  const float now = float(gf::Engine::get().time().time);

  std::vector<GlassFrame> frames;
  for (gf::GameObject* g : gf::GameObject::findGameObjectsWithTag("WineGlass")) {
    if (g->isDestroyPending()) continue;
    gf::Transform& t = g->transform();
    frames.push_back({g, t.position().xy(), t.rotation(), std::max(1e-3f, std::fabs(t.lossyScale().y))});
  }

  std::vector<gf::Vec2> flying;
  std::vector<WineLook::Puddle> puddles;
  for (auto& [key, d] : drops_) d.seen = false;
  for (gf::GameObject* go : gf::Engine::get().objects()) {
    if (!go || go->layer != liquidLayer || !go->activeInHierarchy() || go->isDestroyPending()) continue;
    gf::Vec2 p = go->transform().position().xy();
    GlassFrame* home = nullptr;
    if (look)
      for (GlassFrame& g : frames)
        if (gf::Vec2 local = toGlass(g, p); local.y < 0.62f && WineFill::inBowl(local, 0.06f)) {
          home = &g;
          break;
        }
    if (home) {
      ++home->inside;
      continue;
    }
    // Spilled: a drop in flight, or lying still long enough to settle into a puddle.
    Drop& drop = drops_[go];
    drop.seen = true;
    auto* body = go->getComponent<gf::Rigidbody2D>();
    // Frictionless wine slides along the floor for long: no longer falling is lying still.
    float fall = body ? std::fabs(body->velocity().y) : 0;
    drop.still = fall < 0.25f ? drop.still + dt : 0;
    if (!look || drop.still < kSettle) {
      flying.push_back(p);
      continue;
    }
    float fade = std::clamp((drop.still - kFadeStart) / (kFadeEnd - kFadeStart), 0.0f, 1.0f);
    puddles.push_back({{p.x, p.y - 0.02f}, 1 - fade * fade * (3 - 2 * fade)});
  }
  std::erase_if(drops_, [](const auto& e) { return !e.second.seen; });
  surface->setParticles(std::move(flying));

  if (look) {
    look->glasses.clear();
    for (auto& [key, s] : glasses_) s.seen = false;
    for (const GlassFrame& g : frames) {
      Slosh& s = glasses_[g.glass];
      s.seen = true;
      s.mostInside = std::max(s.mostInside, g.inside);
      if (g.inside == 0) continue;
      // A damped spring: a knock sideways tips the surface against the push, then it settles.
      gf::Vec2 v;
      if (auto* body = g.glass->getComponent<gf::Rigidbody2D>()) v = body->velocity();
      if (dt > 0) {
        float push = (v.x - s.lastVelocity.x) / dt;
        const float k = 90, damping = 3.2f;
        s.speed += (-k * s.slope - damping * s.speed - 0.9f * push) * dt;
        s.slope = std::clamp(s.slope + s.speed * dt, -0.45f, 0.45f);
        s.phase += dt;
      }
      s.lastVelocity = v;
      float rocking = 0.025f * std::sin(2.4f * s.phase + g.centre.x * 3) + 0.012f * std::sin(4.1f * now);
      float slope = s.slope + rocking;
      auto bowl = WineFill::bowlInWorld(g.centre, g.angle, g.scale);
      float wanted = WineFill::fullArea() * g.scale * g.scale * float(g.inside) / float(std::max(1, s.mostInside));
      gf::Vec2 at = WineFill::levelFor(bowl, wanted, slope);
      WineLook::GlassWine wine;
      wine.polygon = WineFill::below(bowl, at, slope);
      surfaceEnds(wine.polygon, at, slope, wine.surfaceFrom, wine.surfaceTo);
      look->glasses.push_back(std::move(wine));
    }
    std::erase_if(glasses_, [](const auto& e) { return !e.second.seen; });
    look->puddles = std::move(puddles);
  }
  applyColours();
}

}  // namespace glassfall
