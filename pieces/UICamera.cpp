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

// An unbroken glass this frame: where it stands and how many wine particles are in its bowl.
struct UICamera::GlassFrame {
  const gf::GameObject* glass;
  gf::Vec2 centre;
  float angle, scale;
  int inside = 0;

  static std::vector<GlassFrame> all() {
    std::vector<GlassFrame> frames;
    for (gf::GameObject* g : gf::GameObject::findGameObjectsWithTag("WineGlass")) {
      if (g->isDestroyPending()) continue;
      gf::Transform& t = g->transform();
      frames.push_back({g, t.position().xy(), t.rotation(), std::max(1e-3f, std::fabs(t.lossyScale().y))});
    }
    return frames;
  }

  gf::Vec2 toLocal(gf::Vec2 world) const {
    float r = -angle * gf::kDeg2Rad, c = std::cos(r), s = std::sin(r);
    gf::Vec2 d = (world - centre) * (1 / scale);
    return {c * d.x - s * d.y, s * d.x + c * d.y};
  }

  bool holds(gf::Vec2 world) const {
    gf::Vec2 local = toLocal(world);
    return local.y < 0.62f && WineFill::inBowl(local, 0.06f);
  }

  // The wine in the bowl: as much of the full bowl as the particles inside are of the most it
  // held, under the sloshing surface.
  WineLook::GlassWine wine(const Slosh& s, float now) const {
    float rocking = 0.025f * std::sin(2.4f * s.phase + centre.x * 3) + 0.012f * std::sin(4.1f * now);
    float slope = s.slope + rocking;
    auto bowl = WineFill::bowlInWorld(centre, angle, scale);
    float wanted = WineFill::fullArea() * scale * scale * float(inside) / float(std::max(1, s.mostInside));
    gf::Vec2 at = WineFill::levelFor(bowl, wanted, slope);
    WineLook::GlassWine out;
    out.polygon = WineFill::below(bowl, at, slope);
    surfaceEnds(out.polygon, at, slope, out.surfaceFrom, out.surfaceTo);
    return out;
  }
};

// Wine outside every glass.
struct UICamera::Spilled {
  std::vector<gf::Vec2> flying;
  std::vector<WineLook::Puddle> puddles;
};

void UICamera::Slosh::follow(gf::Vec2 velocity, float dt) {
  // A damped spring: a knock sideways tips the surface against the push, then it settles.
  if (dt > 0) {
    float push = (velocity.x - lastVelocity.x) / dt;
    const float k = 90, damping = 3.2f;
    speed += (-k * slope - damping * speed - 0.9f * push) * dt;
    slope = std::clamp(slope + speed * dt, -0.45f, 0.45f);
    phase += dt;
  }
  lastVelocity = velocity;
}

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
  if (!surface) return;
  WineLook* look = _wineLook.get();
  const gf::TimeState& time = gf::Engine::get().time();

  std::vector<GlassFrame> frames = GlassFrame::all();
  Spilled spilled = sortParticles(frames, look != nullptr, time.deltaTime);
  surface->setParticles(std::move(spilled.flying));
  if (look) {
    fillGlasses(*look, frames, time.deltaTime, float(time.time));
    look->puddles = std::move(spilled.puddles);
  }
  applyColours();
}

UICamera::Spilled UICamera::sortParticles(std::vector<GlassFrame>& frames, bool glassesShown, float dt) {
  Spilled spilled;
  for (auto& [key, d] : drops_) d.seen = false;
  for (gf::GameObject* go : gf::Engine::get().objects()) {
    if (!go || go->layer != liquidLayer || !go->activeInHierarchy() || go->isDestroyPending()) continue;
    gf::Vec2 p = go->transform().position().xy();
    if (glassesShown) {
      auto home = std::find_if(frames.begin(), frames.end(), [&](const GlassFrame& g) { return g.holds(p); });
      if (home != frames.end()) {
        ++home->inside;
        continue;
      }
    }
    // Spilled: a drop in flight, or lying still long enough to settle into a puddle.
    Drop& drop = drops_[go];
    drop.seen = true;
    auto* body = go->getComponent<gf::Rigidbody2D>();
    // Frictionless wine slides along the floor for long: no longer falling is lying still.
    float fall = body ? std::fabs(body->velocity().y) : 0;
    drop.still = fall < 0.25f ? drop.still + dt : 0;
    if (!glassesShown || drop.still < kSettle) {
      spilled.flying.push_back(p);
      continue;
    }
    float fade = std::clamp((drop.still - kFadeStart) / (kFadeEnd - kFadeStart), 0.0f, 1.0f);
    spilled.puddles.push_back({{p.x, p.y - 0.02f}, 1 - fade * fade * (3 - 2 * fade)});
  }
  std::erase_if(drops_, [](const auto& e) { return !e.second.seen; });
  return spilled;
}

void UICamera::fillGlasses(WineLook& look, const std::vector<GlassFrame>& frames, float dt, float now) {
  look.glasses.clear();
  for (auto& [key, s] : glasses_) s.seen = false;
  for (const GlassFrame& g : frames) {
    Slosh& s = glasses_[g.glass];
    s.seen = true;
    s.mostInside = std::max(s.mostInside, g.inside);
    if (g.inside == 0) continue;
    gf::Vec2 v;
    if (auto* body = g.glass->getComponent<gf::Rigidbody2D>()) v = body->velocity();
    s.follow(v, dt);
    look.glasses.push_back(g.wine(s, now));
  }
  std::erase_if(glasses_, [](const auto& e) { return !e.second.seen; });
}

}  // namespace glassfall
