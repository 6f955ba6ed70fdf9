#include "engine/ui/Canvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/UiDrawContext.h"

namespace gf {

namespace {
std::vector<Canvas*>& enabledCanvases() {
  static std::vector<Canvas*> list;
  return list;
}

// Held only by the layer's draw function: it expires when the render system that owns the layer
// is gone, so a later render system (the next engine in a test run) gets its own layer.
std::weak_ptr<int>& layerAlive() {
  static std::weak_ptr<int> alive;
  return alive;
}

void screenSize(int& w, int& h) {
  if (Engine* e = Engine::instance()) {
    w = e->screenWidth();
    h = e->screenHeight();
  } else if (Renderer* r = Renderer::current()) {
    w = r->width();
    h = r->height();
  } else {
    w = h = 1;  // nothing to draw on
  }
}

Rect intersection(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Whether a graphic's rectangle, with its shadow, reaches into the mask's. A graphic is drawn
// within its rectangle (text that overflows it is cut with it, as a rectangular mask cuts it),
// so one wholly outside is skipped: a long scroll list draws only the rows in view.
bool mightShow(Transform* t, const Shadow* shadow, const UiDrawContext& ctx) {
  auto* rt = dynamic_cast<RectTransform*>(t);
  if (!rt) return true;
  Rect r = rt->worldRect();
  if (shadow) {
    float scale = t->lossyScale().y, reach = 0;
    for (Vec2 d : shadow->offsets()) reach = std::max({reach, std::fabs(d.x) * scale, std::fabs(d.y) * scale});
    r = {r.x - reach, r.y - reach, r.w + 2 * reach, r.h + 2 * reach};
  }
  return r.x <= ctx.visible.x + ctx.visible.w && ctx.visible.x <= r.x + r.w && r.y <= ctx.visible.y + ctx.visible.h &&
         ctx.visible.y <= r.y + r.h;
}

void drawTree(Transform* t, UiDrawContext& ctx) {
  GameObject* go = t->gameObject();
  if (!go->activeSelf()) return;
  float alphaBefore = ctx.alpha;
  for (CanvasGroup* g : go->getComponents<CanvasGroup>())
    if (g->enabled()) ctx.alpha *= clamp01(g->alpha);
  if (ctx.alpha <= 0) {
    ctx.alpha = alphaBefore;
    return;
  }
  Mask* mask = nullptr;
  if (Mask* m = go->getComponent<Mask>(); m && m->enabled()) mask = m;
  Shadow* shadow = go->getComponent<Shadow>();
  if (shadow && !shadow->enabled()) shadow = nullptr;
  for (Graphic* g : go->getComponents<Graphic>()) {
    if (!g->enabled()) continue;
    if (mask && !mask->showMaskGraphic) continue;
    if (ctx.culling && !mightShow(t, shadow, ctx)) continue;  // wholly outside the mask: nothing to see
    if (shadow) {
      float scale = t->lossyScale().y;
      ctx.shadowPass = true;
      ctx.shadowColor = shadow->effectColor;
      for (Vec2 d : shadow->offsets()) {
        ctx.offset = d * scale;
        g->draw(ctx);
      }
      ctx.shadowPass = false;
      ctx.offset = {};
    }
    g->draw(ctx);
  }
  const bool cullingBefore = ctx.culling;
  const Rect visibleBefore = ctx.visible;
  if (mask) {
    Rect clip = mask->clipRect();
    ctx.renderer->pushClip(ctx.toPixels(clip));
    ctx.visible = ctx.culling ? intersection(ctx.visible, clip) : clip;
    ctx.culling = true;
  }
  for (Transform* c : t->children()) drawTree(c, ctx);
  if (mask) {
    ctx.renderer->popClip();
    ctx.culling = cullingBefore;
    ctx.visible = visibleBefore;
  }
  ctx.alpha = alphaBefore;
}

// Walks in drawing order, so the last hit is the one on top.
void raycastTree(Transform* t, Vec2 p, Graphic*& hit) {
  GameObject* go = t->gameObject();
  if (!go->activeSelf()) return;
  for (CanvasGroup* g : go->getComponents<CanvasGroup>())
    if (g->enabled() && !g->blocksRaycasts) return;
  for (Graphic* g : go->getComponents<Graphic>())
    if (g->enabled() && g->raycastTarget && g->raycast(p)) hit = g;
  if (Mask* m = go->getComponent<Mask>(); m && m->enabled() && !m->rectTransform()->contains(p)) return;
  for (Transform* c : t->children()) raycastTree(c, p, hit);
}
}  // namespace

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

bool Canvas::isRootCanvas() const {
  for (Transform* p = transform()->parent(); p; p = p->parent())
    if (p->gameObject()->getComponent<Canvas>()) return false;
  return true;
}

Vec2 Canvas::engineCanvasSize() {
  Engine* e = Engine::instance();
  return e ? e->canvasSize() : Vec2{};
}

void Canvas::awake() { fitScreen(true); }

void Canvas::onEnable() {
  enabledCanvases().push_back(this);
  fitScreen(false);
  ensureRenderLayer();
}

void Canvas::onDisable() { std::erase(enabledCanvases(), this); }

void Canvas::fitScreen(bool force) {
  RectTransform* rt = rectTransform();
  if (!rt || !isRootCanvas()) return;
  int w = 0, h = 0;
  screenSize(w, h);
  uint64_t version = Engine::instance() ? Engine::instance()->screenSizeVersion() : 0;
  if (!force && w == fittedW_ && h == fittedH_ && version == screenVersion_) return;
  fittedW_ = w;
  fittedH_ = h;
  screenVersion_ = version;
  float sw = std::max(1, w), sh = std::max(1, h);
  // Without a reference size the canvas lays out in screen pixels.
  const Vec2 reference = referenceResolution.x > 0 && referenceResolution.y > 0 ? referenceResolution : Vec2{sw, sh};
  float lw = std::log2(sw / std::max(1.0f, reference.x));
  float lh = std::log2(sh / std::max(1.0f, reference.y));
  scale_ = std::exp2(lerp(lw, lh, clamp01(matchWidthOrHeight)));
  rt->setAnchors({0, 0}, {0, 0});
  rt->setPivot({0.5f, 0.5f});
  rt->setLocalRotation(0);
  rt->setLocalScale({scale_, scale_, 1});
  rt->setSizeDelta({sw / scale_, sh / scale_});
  rt->setAnchoredPosition({sw * 0.5f, sh * 0.5f});
}

void Canvas::updateLayout() {
  fitScreen(false);
  if (RectTransform* rt = rectTransform()) LayoutRebuilder::rebuild(*rt);
}

void Canvas::draw(Renderer& renderer) {
  updateLayout();
  int w = 0, h = 0;
  screenSize(w, h);
  UiDrawContext ctx;
  ctx.renderer = &renderer;
  ctx.screenHeight = static_cast<float>(h);
  // Untextured triangles blend with the draw blend mode.
  if (renderer.sdl()) SDL_SetRenderDrawBlendMode(renderer.sdl(), SDL_BLENDMODE_BLEND);
  drawTree(transform(), ctx);
}

Graphic* Canvas::raycast(Vec2 screen) const {
  Graphic* hit = nullptr;
  raycastTree(transform(), screen, hit);
  return hit;
}

std::vector<Canvas*> Canvas::all() {
  std::vector<Canvas*> out;
  for (Canvas* c : enabledCanvases())
    if (c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

void Canvas::updateAllLayouts() {
  for (Canvas* c : all()) c->updateLayout();
}

void Canvas::drawAll(Renderer& renderer) {
  for (Canvas* c : all()) c->draw(renderer);
}

void Canvas::ensureRenderLayer() {
  RenderSystem* rs = RenderSystem::instance();
  if (!rs) return;
  if (!layerAlive().expired()) return;
  auto alive = std::make_shared<int>(0);
  layerAlive() = alive;
  rs->addLayer(kRenderLayerOrder, [alive](Renderer& r) { Canvas::drawAll(r); });
}

}  // namespace gf
