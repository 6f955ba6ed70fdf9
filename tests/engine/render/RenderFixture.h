#pragma once
// A headless engine with the real renderer, a main camera, and flat-coloured sprites made on the
// spot, so tests know exactly which colour must land on which pixel.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessConfig.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace gftest {

constexpr gf::Pixel kRed{230, 30, 40, 255}, kBlue{30, 60, 220, 255}, kGreen{40, 200, 60, 255};
constexpr gf::Pixel kSky{20, 20, 20, 255};

inline bool near(gf::Pixel a, gf::Pixel b, int tolerance = 6) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
         std::abs(a.a - b.a) <= tolerance;
}

inline std::string str(gf::Pixel p) {
  return "(" + std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b) + "," + std::to_string(p.a) +
         ")";
}

class RenderFixture : public ::testing::Test {
 protected:
  explicit RenderFixture(int w = 200, int h = 400) : engine(headlessConfig(w, h)) {
    render = gf::RenderSystem::install(engine);
    render->setDrawEveryFrame(true);  // what each frame draws is what these tests look at
    gf::GameObject* cam = gf::GameObject::create("Main Camera");
    cam->tag = "MainCamera";
    camera = cam->addComponent<gf::Camera>();
    camera->backgroundColor = {kSky.r / 255.0f, kSky.g / 255.0f, kSky.b / 255.0f, 1};
  }

  gf::SdlRenderer& renderer() { return render->renderer(); }

  // A sprite of one colour, `units` world units wide and tall at 50 pixels per unit. With
  // `right` set the right half has that colour instead (to see flips).
  const gf::Sprite* flatSprite(const std::string& name, gf::Pixel color, float wUnits = 1, float hUnits = 1,
                               const gf::Pixel* right = nullptr) {
    int w = static_cast<int>(wUnits * 50), h = static_cast<int>(hUnits * 50);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, color.r, color.g, color.b, color.a));
    if (right) {
      SDL_Rect half{w / 2, 0, w - w / 2, h};
      SDL_FillRect(s, &half, SDL_MapRGBA(s->format, right->r, right->g, right->b, right->a));
    }
    const gf::Sprite* sprite = renderer().addSprite(name, s, 50);
    SDL_FreeSurface(s);
    return sprite;
  }

  gf::SpriteRenderer* spriteAt(const std::string& name, gf::Vec2 at, int order = 0, int layer = 0) {
    gf::GameObject* go = gf::GameObject::create(name);
    go->layer = layer;
    go->transform().setPosition({at, 0});
    auto* r = go->addComponent<gf::SpriteRenderer>(name);
    r->sortingOrder = order;
    return r;
  }

  // Renders one frame and reads the pixel under a world point.
  gf::Pixel pixelAt(gf::Vec2 world) {
    gf::Vec2 p = camera->worldToPixel(world);
    return renderer().readPixel(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  void frame() { engine.runFrame(); }

  gf::Engine engine;
  gf::RenderSystem* render = nullptr;
  gf::Camera* camera = nullptr;
};

}  // namespace gftest
