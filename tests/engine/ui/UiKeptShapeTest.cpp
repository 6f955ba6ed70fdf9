// Shapes and pictures the renderer keeps as textures: kept only once they stay the same for two
// frames, copied to the same pixels the triangles gave, and never kept from a picture that can
// be drawn into again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShapeCache.h"
#include "engine/ui/UiFixture.h"

using namespace gf;

namespace {

// At 1080 x 1920 one canvas unit is one pixel, so shapes at whole units sit on whole pixels.
class UiKeptShapeTest : public gftest::UiFixture {
 protected:
  UiKeptShapeTest() : UiFixture(1080, 1920) {
    render = RenderSystem::install(engine);
    render->setDrawEveryFrame(true);  // a shape is kept by the frames that draw it
  }
  SdlRenderer& renderer() { return render->renderer(); }
  const KeptTextures& keptShapes() { return renderer().shapes()->kept(); }
  RenderSystem* render = nullptr;
};

int largestDifference(SDL_Surface* a, SDL_Surface* b) {
  int most = 0;
  for (int y = 0; y < a->h; ++y) {
    const auto* ra = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
    const auto* rb = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
    for (int x = 0; x < a->w * 4; ++x) most = std::max(most, std::abs(int(ra[x]) - int(rb[x])));
  }
  return most;
}

TEST_F(UiKeptShapeTest, AKeptShapeIsCopiedToThePixelsItsTrianglesGave) {
  imageElement("back", {0.5f, 0.5f}, {}, {1080, 1920})->getComponent<Image>()->color = {0.2f, 0.3f, 0.6f, 1};
  GameObject* card = imageElement("card", {0, 0}, {100, 300}, {500, 400});
  auto* img = card->getComponent<Image>();
  img->color = {1, 0.9f, 0.8f, 0.85f};  // see-through, so a wrongly blended copy would show
  img->cornerRadius = 60;
  img->gradientBottom = {0.7f, 0.6f, 1, 1};
  frame();  // first sight: drawn as triangles
  SurfacePtr triangles = renderer().capture();
  EXPECT_EQ(keptShapes().pixels(), 0u);
  frame();  // the same shape again: kept and copied from now on
  frame();
  EXPECT_GT(keptShapes().pixels(), 0u);
  SurfacePtr copied = renderer().capture();
  EXPECT_LE(largestDifference(triangles.get(), copied.get()), 2);
}

TEST_F(UiKeptShapeTest, AShapeThatChangesEveryFrameIsNotKept) {
  GameObject* card = imageElement("card", {0.5f, 0.5f}, {}, {100, 100});
  card->getComponent<Image>()->cornerRadius = 30;
  for (int i = 1; i <= 10; ++i) {
    rt(card)->setSizeDelta({100.0f + 20 * i, 100.0f + 20 * i});  // a panel scaling in
    frame();
  }
  EXPECT_EQ(keptShapes().pixels(), 0u);
  // Kept once it stands still, and let go a while after it is gone.
  frame();
  frame();
  EXPECT_GT(keptShapes().pixels(), 0u);
  card->setActive(false);
  engine.runFrames(400);
  EXPECT_EQ(keptShapes().pixels(), 0u);
}

TEST_F(UiKeptShapeTest, APictureThatIsDrawnIntoShowsItsNewPixelsEveryFrame) {
  RenderTexture picture(64, 64);
  ASSERT_TRUE(picture.ensure(renderer()));
  GameObject* shown = imageElement("shown", {0, 0}, {0, 0}, {400, 400});  // scaled up, tinted
  auto* img = shown->getComponent<Image>();
  img->setSprite(picture.sprite());
  img->color = {1, 1, 1, 0.9f};
  const auto paint = [&](Color c) {
    renderer().setTarget(&picture);
    renderer().clear(c);
    renderer().setTarget(nullptr);
  };
  for (Color c : {Color{1, 0, 0, 1}, Color{0, 1, 0, 1}, Color{0, 0, 1, 1}}) {
    paint(c);
    frame();
    frame();
    const Pixel p = renderer().readPixel(200, 1720);
    EXPECT_EQ(p.r > 128, c.r > 0.5f);
    EXPECT_EQ(p.g > 128, c.g > 0.5f);
    EXPECT_EQ(p.b > 128, c.b > 0.5f);
  }
}

}  // namespace
