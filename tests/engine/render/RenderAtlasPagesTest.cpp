// The built atlas: a theme's background and floor wait on pages of their own until first drawn,
// so only the themes a player sees take memory, and they draw like any other sprite.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"

using namespace gf;

namespace {

TEST(RenderAtlasPagesTest, AThemePageLoadsWhenItsSpriteIsFirstAskedFor) {
  Engine engine{gftest::headlessConfig(64, 64)};
  SdlRenderer& renderer = RenderSystem::install(engine)->renderer();
  ASSERT_NE(renderer.sprite("UI/panel"), nullptr);
  const SpriteAtlas& atlas = renderer.atlas();
  const size_t atStart = atlas.pagesLoaded();
  EXPECT_GE(atlas.pageCount(), atStart + 12) << "six themes, a background and a floor each, on pages of their own";

  const Sprite* background = renderer.sprite("Themes/bg_3");
  ASSERT_NE(background, nullptr);
  EXPECT_NE(background->page, nullptr);
  EXPECT_GT(background->w, 0);
  EXPECT_EQ(atlas.pagesLoaded(), atStart + 1);
  renderer.sprite("Themes/bg_3");
  EXPECT_EQ(atlas.pagesLoaded(), atStart + 1) << "a page loads once";
  EXPECT_NE(renderer.sprite("Themes/floor_3"), nullptr);
  EXPECT_EQ(atlas.pagesLoaded(), atStart + 2);
}

}  // namespace
