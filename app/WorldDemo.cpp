// The "world" demo: a small level-like scene that shows every world renderer at once: background,
// ground, a platform, glasses holding wine, balls (one waiting at the top, one on a rope), a
// confetti burst and spilled wine on the floor. Art comes from the atlas; when a picture is
// missing a flat stand-in is drawn so the layout still reads.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/Demos.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/LiquidRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace glassfall {

namespace {

using namespace gf;

const Sprite* art(const std::string& name) {
  Renderer* r = Renderer::current();
  return r ? r->sprite(name) : nullptr;
}

GameObject* object(const std::string& name, Vec2 position, int order) {
  GameObject* go = GameObject::create(name);
  go->transform().setPosition({position, 0});
  (void)order;
  return go;
}

// A sprite if the atlas has it, else a flat box or disc of `size` in `color`.
GameObject* piece(const std::string& name, const std::string& sprite, Vec2 position, int order, Vec2 size, Color color,
                  bool disc = false) {
  GameObject* go = object(name, position, order);
  if (art(sprite)) {
    go->addComponent<SpriteRenderer>(sprite)->sortingOrder = order;
  } else {
    auto* s = go->addComponent<ShapeRenderer>();
    s->shape = disc ? ShapeRenderer::Shape::Disc : ShapeRenderer::Shape::Box;
    s->size = size;
    s->color = color;
    s->outlineColor = lerp(color, Color::black(), 0.35f);
    s->outlineWidth = 0.03f;
    s->sortingOrder = order;
  }
  return go;
}

// Height of a sprite in world units, or `fallback` without art.
float heightOf(const std::string& sprite, float fallback) {
  const Sprite* s = art(sprite);
  return s ? s->worldSize().y : fallback;
}

// Wine resting in the bowl of a glass `h` tall standing at `foot`: rows of particles (at least
// `count`) that follow
// the bowl's curve, kept far enough from the wall that the outline stays inside the glass.
std::vector<Vec2> wineInBowl(Vec2 foot, float h, float keepOff, int count) {
  std::vector<Vec2> out;
  const float bottom = 0.45f * h, widest = 0.74f * h, halfWidth = 0.2f * h;
  const float step = 0.055f;
  for (float y = bottom + keepOff * 0.7f; static_cast<int>(out.size()) < count && y < widest; y += step * 0.8f) {
    float hw = halfWidth * std::sqrt(std::clamp((y - bottom) / (widest - bottom), 0.0f, 1.0f)) - keepOff;
    int n = std::max(1, static_cast<int>(2 * hw / step) + 1);
    for (int k = 0; k < n; ++k) {  // whole rows, so the surface comes out level
      float x = n == 1 ? 0 : -hw + 2 * hw * k / (n - 1);
      out.push_back({foot.x + x + Random::range(-0.005f, 0.005f), foot.y + y});
    }
  }
  return out;
}

// A glass standing with its foot at `foot`, wine inside.
void glass(const std::string& name, Vec2 foot, int wineParticles) {
  const Sprite* s = art("Glass/wine_glass");
  float h = s ? s->worldSize().y : 1.0f;
  float pivotY = s ? s->pivot.y : 0.5f;
  Vec2 at{foot.x, foot.y + pivotY * h};
  Vec2 bowl{foot.x, foot.y + h * 0.72f};

  GameObject* wine = object(name + " wine", {}, 4);
  auto* liquid = wine->addComponent<LiquidRenderer>();
  liquid->shape.radius = 0.045f;
  liquid->outlineWidth = 0.018f;
  liquid->particles = wineInBowl(foot, h, liquid->shape.radius + liquid->outlineWidth, wineParticles);
  liquid->sortingOrder = 4;

  if (s) {
    object(name, at, 5)->addComponent<SpriteRenderer>("Glass/wine_glass")->sortingOrder = 5;
    return;
  }
  // Stand-in: a clear bowl on a stem and a foot.
  Color clearGlass{0.85f, 0.95f, 1.0f, 0.35f}, rim{0.9f, 0.97f, 1.0f, 0.9f};
  auto part = [&](Vec2 p, Vec2 size, bool disc, Color c, int order) {
    auto* r = object(name, p, order)->addComponent<ShapeRenderer>();
    r->shape = disc ? ShapeRenderer::Shape::Disc : ShapeRenderer::Shape::Box;
    r->size = size;
    r->color = c;
    r->outlineColor = rim;
    r->outlineWidth = 0.02f;
    r->sortingOrder = order;
  };
  part({foot.x, foot.y + 0.025f}, {0.4f, 0.05f}, false, rim, 5);
  part({foot.x, foot.y + 0.2f}, {0.05f, 0.35f}, false, rim, 5);
  part(bowl, {0.5f, 0.5f}, true, clearGlass, 5);
}

}  // namespace

float buildDemoBackdrop() {
  using namespace gf;
  GameObject* cam = GameObject::create("Main Camera");
  cam->tag = "MainCamera";
  cam->transform().setPosition({0, 0, -10});
  auto* camera = cam->addComponent<Camera>();
  camera->backgroundColor = Color::fromHex("#8fd3f4");
  camera->minVisibleWidth = 5.625f;  // a 9:16 screen's width: taller phones see more sky, not less level

  // Background and floor.
  if (art("Themes/bg_0")) {
    object("Background", {0, 0}, -100)->addComponent<SpriteRenderer>("Themes/bg_0")->sortingOrder = -100;
  } else {
    auto hill = [](Vec2 p, float d, const char* hex) {
      auto* r = object("Hill", p, -90)->addComponent<ShapeRenderer>();
      r->shape = ShapeRenderer::Shape::Disc;
      r->size = {d, d};
      r->color = Color::fromHex(hex);
      r->sortingOrder = -90;
    };
    hill({-2.4f, -5.2f}, 5.0f, "#a6dcb5");
    hill({2.6f, -5.6f}, 6.0f, "#94d1a6");
    for (Vec2 c : {Vec2{-1.6f, 3.6f}, Vec2{1.9f, 2.7f}}) {
      hill(c, 0.9f, "#f4fbff");
      hill(c + Vec2{0.5f, 0.1f}, 0.7f, "#f4fbff");
      hill(c + Vec2{-0.45f, -0.05f}, 0.6f, "#f4fbff");
    }
  }
  float floorH = heightOf("Themes/floor_0", 1.1f);
  float groundTop = -5.0f + floorH * 0.82f;  // the floor's art has a lip above the walking line
  if (art("Themes/floor_0")) {
    piece("Floor", "Themes/floor_0", {0, -5.0f + floorH * 0.5f}, -50, {}, {});
  } else {
    piece("Floor", "", {0, -5.0f + floorH * 0.5f}, -50, {7.0f, floorH}, Color::fromHex("#c98b5a"));
    piece("Grass", "", {0, -5.0f + floorH - 0.08f}, -49, {7.0f, 0.16f}, Color::fromHex("#6cc070"));
    groundTop = -5.0f + floorH;
  }
  return groundTop;
}

namespace {

void buildWorld() {
  const float groundTop = buildDemoBackdrop();

  // A platform with a glass on it, a glass on the floor.
  const Vec2 platformAt{-1.05f, 0.3f};
  GameObject* platform = piece("Platform", "Pieces/platform", platformAt, 0, {1.0f, 0.2f}, Color::fromHex("#8a5a3b"));
  platform->transform().setLocalScale({1.7f, 1.0f, 1.0f});
  float platformTop = platformAt.y + heightOf("Pieces/platform", 0.2f) * 0.5f;
  glass("Glass A", {platformAt.x, platformTop}, 25);
  glass("Glass B", {1.35f, groundTop}, 22);

  // The ball waiting at the top, and one hanging on a rope.
  piece("Ball", "Balls/00", {0.1f, 3.9f}, 10, {0.5f, 0.5f}, Color::fromHex("#ff6b6b"), true);
  Vec2 hook{1.55f, 5.0f}, ballOnRope{1.3f, 2.1f};
  GameObject* rope = object("Rope", {}, 8);
  auto* line = rope->addComponent<LineRenderer>();
  for (int i = 0; i <= 8; ++i) {
    float t = i / 8.0f;
    Vec2 p = lerp(hook, ballOnRope + Vec2{0, 0.22f}, t);
    p.x += std::sin(t * kPi) * 0.08f;  // a little slack
    line->points.push_back(p);
  }
  line->width = 0.045f;
  line->color = Color::fromHex("#7a5230");
  line->sortingOrder = 8;
  piece("Ball on rope", "Balls/01", ballOnRope, 10, {0.5f, 0.5f}, Color::fromHex("#ffd166"), true);
  if (art("Pieces/hook")) piece("Hook", "Pieces/hook", hook, 9, {}, {});

  // A tilted plank with a ball rolling down it, and a star to collect.
  const Vec2 plankAt{1.0f, -1.3f};
  const float tilt = 14;
  GameObject* plank = piece("Plank", "Pieces/platform", plankAt, 0, {1.0f, 0.2f}, Color::fromHex("#8a5a3b"));
  plank->transform().setLocalScale({1.5f, 1.0f, 1.0f});
  plank->transform().setRotation(tilt);
  float plankHalf = heightOf("Pieces/platform", 0.2f) * 0.5f;
  piece("Rolling ball", "Balls/02", plankAt + Vec2::rotate({0.25f, plankHalf + 0.25f}, tilt), 10, {0.5f, 0.5f},
        Color::fromHex("#7bd389"), true);
  piece("Star", "Pieces/star", {-1.4f, -1.6f}, 6, {0.45f, 0.45f}, Color::fromHex("#ffd23f"), true);

  // Wine spilled on the floor: a flat pool of particles.
  GameObject* pool = object("Spilled wine", {}, 3);
  auto* spill = pool->addComponent<LiquidRenderer>();
  // A flat layer and a gently domed one above it: deepest in the middle, thinning at the ends.
  for (int i = 0; i < 14; ++i) spill->particles.push_back({-2.25f + i * 0.1f, groundTop});
  for (int i = 0; i < 11; ++i)
    spill->particles.push_back({-2.1f + i * 0.1f, groundTop + 0.055f * std::sin(kPi * (i + 0.5f) / 11)});
  spill->shape.radius = 0.05f;
  spill->outlineWidth = 0.02f;
  spill->sortingOrder = 3;

  // Confetti over the platform glass, as when it breaks.
  GameObject* burst = object("Confetti", {-1.05f, 1.6f}, 20);
  auto* confetti = burst->addComponent<ParticleBurst>();
  confetti->count = 70;
  confetti->speedMin = 2.0f;
  confetti->speedMax = 4.5f;
  confetti->lifetimeMin = 1.4f;
  confetti->lifetimeMax = 2.2f;
  confetti->direction = 90;
  confetti->spread = 150;
  confetti->gravity = {0, -5.0f};
  confetti->drag = 1.4f;
  confetti->startSize = 0.12f;
  confetti->endSize = 0.09f;
  confetti->startColor = Color::white();
  confetti->endColor = Color::white().withAlpha(0.0f);
  confetti->palette = {Color::fromHex("#ff5d8f"), Color::fromHex("#ffd23f"), Color::fromHex("#3bceac"),
                       Color::fromHex("#5aa9e6"), Color::fromHex("#ffffff")};
  confetti->sortingOrder = 20;
}

DemoRegistrar worldDemo{"world", buildWorld};

}  // namespace

}  // namespace glassfall
