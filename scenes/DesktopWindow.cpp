#include "scenes/DesktopWindow.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/PrefKeys.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Prefs.h"

namespace glassfall {

gf::WindowPlacement parseWindowPlacement(std::string_view text, const gf::WindowPlacement& fallback) {
  std::istringstream in{std::string(text)};
  gf::WindowPlacement p;
  int fullscreen = 0;
  if (!(in >> p.x >> p.y >> p.width >> p.height >> fullscreen)) return fallback;
  std::string rest;
  if (in >> rest) return fallback;
  // Sizes a display could never show are a damaged value, not a wish.
  if (p.width < 1 || p.height < 1 || p.width > 16384 || p.height > 16384 || std::abs(p.x) > 65536 ||
      std::abs(p.y) > 65536 || (fullscreen != 0 && fullscreen != 1))
    return fallback;
  p.fullscreen = fullscreen == 1;
  return p;
}

std::string formatWindowPlacement(const gf::WindowPlacement& p) {
  return std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(p.width) + " " +
         std::to_string(p.height) + " " + (p.fullscreen ? "1" : "0");
}

void configureDesktopWindow(gf::RenderSettings& settings, int width, int height, bool sizeAsked) {
  gf::WindowPlacement fresh{gf::WindowPlacement::kUnset, gf::WindowPlacement::kUnset, width, height, false};
  gf::WindowPlacement placement = fresh;
  if (gf::Prefs::isOpen() && Keys::WindowPlacement.exists())
    placement = parseWindowPlacement(Keys::WindowPlacement.get(), fresh);
  if (sizeAsked) {
    placement.width = width;
    placement.height = height;
  }
  settings.placement = placement;
  settings.minWidth = kMinWindowWidth;
  settings.minHeight = kMinWindowHeight;
}

namespace {

// The theme's background over the whole display, dimmed so the game's own screen stands out,
// with a soft shadow along the screen's edges.
void drawSurround(gf::Renderer& r) {
  gf::Engine* engine = gf::Engine::instance();
  if (!engine) return;
  float w = float(r.width()), h = float(r.height());
  int theme = gf::Prefs::isOpen() ? Keys::Theme.get() : 0;
  const gf::Sprite* bg = r.sprite("Themes/bg_" + std::to_string(theme));
  if (!bg) bg = r.sprite("Themes/bg_0");
  if (bg && bg->w > 0 && bg->h > 0) {
    float scale = std::max(w / bg->w, h / bg->h);  // cover the display
    float sw = bg->w * scale, sh = bg->h * scale;
    float x0 = (w - sw) * 0.5f, y0 = (h - sh) * 0.5f;
    gf::Vec2 corners[4] = {{x0, y0 + sh}, {x0 + sw, y0 + sh}, {x0 + sw, y0}, {x0, y0}};
    r.drawSprite(*bg, corners, gf::Color::white());
  }
  r.fillRect({0, 0, w, h}, gf::Color{0.03f, 0.05f, 0.12f, 0.45f});
  gf::PixelRect a = engine->screenArea();
  float reach = std::max(8.0f, std::min(w, h) * 0.02f);
  for (int i = 1; i <= 6; ++i) {
    float grow = reach * float(i) / 6;
    gf::Color shade{0, 0, 0, 0.05f};
    r.fillRect({a.x - grow, a.y - grow, a.w + 2 * grow, a.h + 2 * grow}, shade);
  }
}

}  // namespace

void decorateDesktopWindow() {
  auto* render = gf::RenderSystem::instance();
  if (!render) return;
  render->setSurround(drawSurround);
  if (gf::Window* window = render->window())
    if (auto icon = gf::Resources::find("icon.png")) window->setIconFile(icon->string());
}

void rememberDesktopWindow() {
  auto* render = gf::RenderSystem::instance();
  gf::Window* window = render ? render->window() : nullptr;
  if (!window || !gf::Prefs::isOpen()) return;
  std::string text = formatWindowPlacement(window->placement());
  if (Keys::WindowPlacement.get() != text) Keys::WindowPlacement.set(text);
}

}  // namespace glassfall
