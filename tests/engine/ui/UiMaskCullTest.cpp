// A mask draws only what can be seen through it: graphics wholly outside its rectangle (with their
// shadows) are skipped, so a long scroll list costs only the rows in view.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Mask.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/UiFixture.h"

namespace {

using namespace gf;

// Counts what the canvas asks to draw, and where.
class CountingRenderer : public Renderer {
 public:
  int width() const override { return 1080; }
  int height() const override { return 1920; }
  SDL_Renderer* sdl() const override { return nullptr; }
  TextureHandle textureFromSurface(SDL_Surface*) override { return nullptr; }
  TextureHandle makeTargetTexture(int, int) override { return nullptr; }
  const Sprite* sprite(const std::string&) override { return nullptr; }
  void drawGeometry(SDL_Texture*, const std::vector<Vertex>&, const std::vector<int>& = {}) override { ++shapes; }
  void drawSprite(const Sprite&, const Vec2[4], Color, bool, bool) override { ++shapes; }
  void fillRect(const Rect&, Color) override { ++shapes; }
  void pushClip(const Rect&) override {}
  void popClip() override {}
  int shapes = 0;
};

class UiMaskCullTest : public gftest::UiFixture {};

TEST_F(UiMaskCullTest, OnlyWhatReachesIntoTheMaskIsDrawn) {
  GameObject* view = imageElement("view", {0, 0}, {100, 100}, {400, 400});
  view->addComponent<Mask>()->showMaskGraphic = false;
  struct Case {
    const char* name;
    Vec2 pos;
    bool shadowed, drawn;
  };
  const Case cases[] = {
      {"inside", {50, 50}, false, true},
      {"across the edge", {350, 50}, false, true},
      {"beyond the right edge", {450, 50}, false, false},
      {"far below", {50, -900}, false, false},
      {"its shadow reaches in", {410, 50}, true, true},
  };
  CountingRenderer counter;
  auto shapesDrawn = [&] {
    counter.shapes = 0;
    canvas->draw(counter);
    return counter.shapes;
  };
  for (const Case& c : cases) {
    GameObject* go = imageElement(c.name, {0, 0}, c.pos, {100, 100}, view);
    if (c.shadowed) go->addComponent<Shadow>()->effectDistance = {-20, 0};
    const int with = shapesDrawn();
    go->setActive(false);
    EXPECT_EQ(with > shapesDrawn(), c.drawn) << c.name;
  }
}

}  // namespace
