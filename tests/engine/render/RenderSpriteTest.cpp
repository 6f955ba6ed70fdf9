// What the renderer puts on screen for sprites: placement, size, tint, flips, draw order, layers
// and cameras, and the overlay layers the UI draws in.
#include <SDL_image.h>

#include "engine/render/RenderFixture.h"
#include "engine/render/RenderTexture.h"
#include "support/TempFolder.h"

using namespace gf;
using namespace gftest;

namespace {

// Puts flat-coloured sprites in the world, runs a frame and compares pixels with the colours that
// placement, tint, order or layer should give. The fixture's main camera shows 5 x 10 units on 200
// x 400 pixels, so a 1-unit sprite is 40 pixels wide and edges can be checked from both sides.
// Sprites are registered by name with flatSprite() before the frame that draws them, and
// spriteAt() refers to them by that name. Changes to the scene show up in the pixels after the
// next frame().
class RenderSpriteTest : public RenderFixture {};

TEST_F(RenderSpriteTest, SpritesLandWhereTheWorldPutsThemAndNowhereElse) {
  flatSprite("red", kRed);
  flatSprite("blue", kBlue, 2, 1);
  spriteAt("red", {-1, 2});
  auto* blue = spriteAt("blue", {1, -2});
  blue->transform()->setLocalScale({0.5f, 2, 1});  // 1 x 2 units
  frame();

  // Camera size 5 on a 200x400 screen: 40 pixels a unit, origin at the centre.
  EXPECT_TRUE(near(pixelAt({-1, 2}), kRed)) << str(pixelAt({-1, 2}));
  // The sprite spans x -1.5 to -0.5 and y 1.5 to 2.5, so this point is just inside its top left
  // corner.
  EXPECT_TRUE(near(pixelAt({-1.4f, 2.4f}), kRed));
  EXPECT_TRUE(near(pixelAt({-1.6f, 2}), kSky)) << "a 1-unit sprite ends half a unit from its centre";
  // Two units tall around y -2 means -3 to -1, so -2.9 is inside and -3.1 outside.
  EXPECT_TRUE(near(pixelAt({1, -2.9f}), kBlue)) << "scale y 2 makes it two units tall";
  EXPECT_TRUE(near(pixelAt({1, -3.1f}), kSky));
  EXPECT_TRUE(near(pixelAt({1.6f, -2}), kSky)) << "scale x 0.5 makes it one unit wide";
  EXPECT_TRUE(near(pixelAt({0, 0}), kSky));
  EXPECT_EQ(renderer().readPixel(100, 200), pixelAt({0, 0})) << "world origin is the screen centre";
}

TEST_F(RenderSpriteTest, ScreenshotFileHoldsTheFrame) {
  flatSprite("red", kRed);
  spriteAt("red", {0, 0});
  frame();
  TempFolder dir;
  std::string file = (dir / "shot.png").string();
  ASSERT_TRUE(renderer().savePng(file));
  SDL_Surface* raw = IMG_Load(file.c_str());
  ASSERT_NE(raw, nullptr) << IMG_GetError();
  // Converted so that the bytes are in R, G, B, A order whatever format the PNG was loaded in;
  // at() relies on that.
  SDL_Surface* png = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  EXPECT_EQ(png->w, 200);
  EXPECT_EQ(png->h, 400);
  auto at = [&](int x, int y) {
    const Uint8* p = static_cast<const Uint8*>(png->pixels) + y * png->pitch + x * 4;
    return Pixel{p[0], p[1], p[2], p[3]};
  };
  EXPECT_TRUE(near(at(100, 200), kRed)) << str(at(100, 200));
  EXPECT_TRUE(near(at(5, 5), kSky)) << str(at(5, 5));
  SDL_FreeSurface(png);

  std::string error;
  // A missing folder is reported by the return value and the message; savePng() neither throws nor
  // creates the folder.
  EXPECT_FALSE(renderer().savePng((dir / "no-such-folder" / "shot.png").string(), &error));
  EXPECT_FALSE(error.empty());
}

TEST_F(RenderSpriteTest, TintFlipAndRotationChangeThePicture) {
  flatSprite("white", {255, 255, 255, 255});
  flatSprite("halves", kRed, 2, 1, &kBlue);  // red left, blue right
  auto* tinted = spriteAt("white", {-1.5f, 3});
  // The same red, green and blue as kBlue (30, 60, 220), so a white sprite with this tint must
  // match it.
  tinted->color = Color::fromHex("#1e3cdc");
  auto* faded = spriteAt("white", {1.5f, 3});
  faded->color = Color::white().withAlpha(0);
  auto* plain = spriteAt("halves", {0, 1});
  auto* flipped = spriteAt("halves", {0, -1});
  flipped->flipX = true;
  auto* turned = spriteAt("halves", {0, -3});
  // A positive angle turns counter-clockwise: the left half's centre at (-0.5, 0) goes to (0,
  // -0.5), which is world y -3.5.
  turned->transform()->setRotation(90);  // the left (red) half now points down
  frame();

  EXPECT_TRUE(near(pixelAt({-1.5f, 3}), kBlue)) << str(pixelAt({-1.5f, 3}));
  EXPECT_TRUE(near(pixelAt({1.5f, 3}), kSky)) << "alpha 0 draws nothing";
  EXPECT_TRUE(near(pixelAt({-0.5f, 1}), kRed));
  EXPECT_TRUE(near(pixelAt({0.5f, 1}), kBlue));
  EXPECT_TRUE(near(pixelAt({-0.5f, -1}), kBlue)) << "flipX swaps the halves";
  EXPECT_TRUE(near(pixelAt({0.5f, -1}), kRed));
  EXPECT_TRUE(near(pixelAt({0, -3.5f}), kRed)) << str(pixelAt({0, -3.5f}));
  EXPECT_TRUE(near(pixelAt({0, -2.5f}), kBlue));
  // Unturned, the sprite would reach x 1 and cover this point; turned, it ends at 0.5.
  EXPECT_TRUE(near(pixelAt({0.8f, -3}), kSky)) << "turned a quarter, it is one unit wide";
  (void)plain;
}

TEST_F(RenderSpriteTest, SortingOrderThenCreationDecidesWhatIsOnTop) {
  flatSprite("red", kRed);
  flatSprite("blue", kBlue);
  struct Case {
    int redOrder, blueOrder;
    Pixel top;
  } cases[] = {
      {0, 1, kBlue},    // higher order on top
      {1, 0, kRed},     // whatever the creation order
      {-5, -5, kBlue},  // equal: the later one (blue) on top
  };
  float x = -1.5f;
  // Each case has its own spot at x -1.5, 0 or 1.5. Red covers x - 0.5 to x + 0.5 and blue x - 0.2
  // to x + 0.8, so pairs do not touch their neighbours, and the shared strip is centred on x +
  // 0.15, where the colour is read below.
  for (const Case& c : cases) {
    spriteAt("red", {x, 0}, c.redOrder);
    spriteAt("blue", {x + 0.3f, 0}, c.blueOrder);
    x += 1.5f;
  }
  frame();
  x = -1.5f;
  for (const Case& c : cases) {
    Pixel overlap = pixelAt({x + 0.15f, 0});
    EXPECT_TRUE(near(overlap, c.top)) << "red " << c.redOrder << " blue " << c.blueOrder << ": " << str(overlap);
    x += 1.5f;
  }
}

TEST_F(RenderSpriteTest, DisabledRenderersAndInactiveObjectsDrawNothing) {
  flatSprite("red", kRed);
  auto* off = spriteAt("red", {-1, 0});
  off->setEnabled(false);
  auto* hidden = spriteAt("red", {1, 0});
  hidden->gameObject()->setActive(false);
  spriteAt("missing sprite", {0, 2});  // not in any atlas: skipped, no crash
  frame();
  EXPECT_TRUE(near(pixelAt({-1, 0}), kSky));
  EXPECT_TRUE(near(pixelAt({1, 0}), kSky));
  EXPECT_TRUE(near(pixelAt({0, 2}), kSky));
  // Drawing again after re-enabling shows that the sky pixel above came from the disabled state
  // and not from a wrong position.
  off->setEnabled(true);
  frame();
  EXPECT_TRUE(near(pixelAt({-1, 0}), kRed));
}

TEST_F(RenderSpriteTest, CullingMaskHidesLayersAndASecondCameraDrawsThemOffScreen) {
  flatSprite("red", kRed);
  flatSprite("blue", kBlue);
  const int kCloseUp = 8;
  spriteAt("red", {-1, 2});
  spriteAt("blue", {-1, -2}, 0, kCloseUp);  // in the main camera's view, on the close-up layer
  spriteAt("blue", {50, 50}, 0, kCloseUp);  // far away, on the close-up layer
  // Clears this one bit and leaves the other layers visible.
  camera->cullingMask &= ~Camera::layerBit(kCloseUp);

  // A second camera looks at the close-up layer only and draws it into a texture...
  GameObject* second = GameObject::create("Close-up camera");
  // Centred on the far sprite, well outside the main camera's view, so blue on the monitor can
  // only have come through the texture.
  second->transform().setPosition({50, 50, -10});
  auto* closeUp = second->addComponent<Camera>();
  // The view is 2 units tall, and also 2 wide on the square texture, so the 1-unit sprite fills
  // the middle half and leaves background around it.
  closeUp->orthographicSize = 1;
  closeUp->cullingMask = Camera::layerBit(kCloseUp);
  closeUp->backgroundColor = Color::fromHex("#28c83c");
  // 64 pixels at 32 a unit give the 2 x 2 units.
  closeUp->targetTexture = std::make_shared<RenderTexture>(64, 64, 32);  // shown 2 x 2 units
  // ...which the main camera shows like a sprite.
  GameObject* screen = GameObject::create("Monitor");
  screen->transform().setPosition({1, -2, 0});
  screen->addComponent<SpriteRenderer>()->setSprite(&closeUp->targetTexture->sprite());

  frame();
  EXPECT_TRUE(near(pixelAt({-1, 2}), kRed));
  EXPECT_TRUE(near(pixelAt({-1, -2}), kSky)) << "the main camera does not draw a layer outside its mask";
  // The close-up's centre holds the blue sprite, its edge the close-up camera's background.
  EXPECT_TRUE(near(pixelAt({1, -2}), kBlue)) << str(pixelAt({1, -2}));
  // 0.9 units from the monitor's centre, beyond the blue sprite's 0.5. The background #28c83c has
  // the same red, green and blue as kGreen.
  EXPECT_TRUE(near(pixelAt({1.9f, -2.9f}), kGreen, 12)) << str(pixelAt({1.9f, -2.9f}));

  camera->cullingMask = ~0u;
  frame();
  EXPECT_TRUE(near(pixelAt({-1, -2}), kBlue)) << "back in the mask";
}

TEST_F(RenderSpriteTest, OverlayLayersDrawOverTheWorldInTheirOrder) {
  flatSprite("red", kRed);
  spriteAt("red", {0, 0});
  std::vector<int> calls;
  // Added before layer 10 although it draws after it, so the expected order can only come from the
  // numbers. The returned handle is what removeLayer() takes.
  int late = render->addLayer(20, [&](Renderer& r) {
    calls.push_back(20);
    r.fillRect({90, 190, 20, 20}, {kGreen.r / 255.0f, kGreen.g / 255.0f, kGreen.b / 255.0f, 1});
  });
  render->addLayer(10, [&](Renderer& r) {
    calls.push_back(10);
    r.fillRect({0, 0, 200, 400}, Color::white().withAlpha(0));  // transparent: changes nothing
    r.pushClip({0, 0, 100, 400});
    // Asks for x 80 to 120, but the clip ends at 100, so the right half is cut off and the red
    // sprite stays visible there.
    r.fillRect({80, 180, 40, 40}, {kBlue.r / 255.0f, kBlue.g / 255.0f, kBlue.b / 255.0f, 1});
    // Pushes and pops must balance. Layer 20 draws next, and its green at pixel 100 lies in the
    // first column outside this clip.
    r.popClip();
  });
  frame();
  EXPECT_EQ(calls, (std::vector<int>{10, 20}));
  EXPECT_TRUE(near(renderer().readPixel(100, 200), kGreen)) << "the later layer is on top";
  EXPECT_TRUE(near(renderer().readPixel(85, 185), kBlue)) << "inside the clip";
  EXPECT_TRUE(near(renderer().readPixel(115, 185), kRed)) << "clipped away, the world shows";
  render->removeLayer(late);
  calls.clear();
  frame();
  EXPECT_EQ(calls, (std::vector<int>{10}));
}

TEST_F(RenderSpriteTest, ScreenFollowsTheEngineScreenSize) {
  flatSprite("red", kRed);
  spriteAt("red", {0, 4});
  // 300 pixels for 10 units makes 30 pixels a unit, so the sprite at y 4 is now centred 30 pixels
  // below the top edge.
  engine.setScreenSize(300, 300);
  frame();
  EXPECT_EQ(renderer().width(), 300);
  EXPECT_EQ(renderer().height(), 300);
  EXPECT_TRUE(near(pixelAt({0, 4}), kRed)) << "sprites made before the resize still draw";
}

}  // namespace
