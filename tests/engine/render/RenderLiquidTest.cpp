// The wine look: particles become one continuous surface, filled, with the outline colour at its
// edge; far-apart clusters stay apart; a lone particle shows at its radius.
#include <vector>

#include "engine/render/LiquidRenderer.h"
#include "engine/render/LiquidSurface.h"
#include "engine/render/RenderFixture.h"

using namespace gf;
using namespace gftest;

namespace {

// Tests the liquid at two levels: LiquidRenderer by the pixels it leaves on screen, and
// LiquidSurface by its geometry without an engine. The screen tests create liquids with a shared
// shape and colours, run a frame, then count connected wine-coloured regions in a capture or
// sample points. The surface tests call build() first and then ask inside(), triangles() or the
// grid's size about the result.
constexpr Pixel kWine{170, 20, 60, 255}, kRim{90, 0, 25, 255};

class RenderLiquidTest : public RenderFixture {
 protected:
  // Makes a new object per call, so two calls give two separate liquids. The returned pointer lets
  // a test change the particles between frames.
  LiquidRenderer* liquid(std::vector<Vec2> particles) {
    auto* l = GameObject::create("wine")->addComponent<LiquidRenderer>();
    l->particles = std::move(particles);
    l->shape.radius = 0.15f;
    l->outlineWidth = 0.08f;  // about 3 pixels at 40 pixels a unit
    l->fillColor = {kWine.r / 255.0f, kWine.g / 255.0f, kWine.b / 255.0f, 1};
    l->outlineColor = {kRim.r / 255.0f, kRim.g / 255.0f, kRim.b / 255.0f, 1};
    return l;
  }

  // Connected regions of wine-coloured pixels on the screen (4-neighbour flood fill).
  int wineRegions() {
    SurfacePtr shot = renderer().capture();
    const int w = shot->w, h = shot->h;
    auto at = [&](int x, int y) {
      // Rows are pitch bytes apart, which may be more than w * 4.
      const Uint8* p = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
      return Pixel{p[0], p[1], p[2], p[3]};
    };
    std::vector<char> seen(static_cast<size_t>(w) * h, 0);
    int regions = 0;
    std::vector<std::pair<int, int>> stack;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        if (seen[y * w + x] || !near(at(x, y), kWine)) continue;
        ++regions;
        stack.push_back({x, y});
        // Marked when pushed rather than when popped, so a pixel enters the stack once at most.
        seen[y * w + x] = 1;
        while (!stack.empty()) {
          // The binding copies the pair, so it stays valid after pop_back().
          auto [cx, cy] = stack.back();
          stack.pop_back();
          const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
          for (int k = 0; k < 4; ++k) {
            int nx = cx + dx[k], ny = cy + dy[k];
            if (nx < 0 || ny < 0 || nx >= w || ny >= h || seen[ny * w + nx] || !near(at(nx, ny), kWine)) continue;
            seen[ny * w + nx] = 1;
            stack.push_back({nx, ny});
          }
        }
      }
    return regions;
  }
};

TEST_F(RenderLiquidTest, ParticlesMergeIntoOneSurfaceWithTheOutlineAtItsEdge) {
  // A pool two particles deep, particles a little further apart than their diameter.
  std::vector<Vec2> pool;
  // The bottom row runs from x -1.8 to 1.83, inside the 5-unit-wide view. A step of 0.33 against a
  // diameter of 0.3 leaves gaps of 0.03 that the surface has to bridge.
  for (int i = 0; i < 12; ++i) {
    pool.push_back({-1.8f + i * 0.33f, 0});
    pool.push_back({-1.65f + i * 0.33f, 0.28f});
  }
  liquid(pool);
  frame();
  EXPECT_EQ(wineRegions(), 1) << "one continuous surface, no gaps between particles";
  // Between two particles of the bottom row, where neither disc alone would reach.
  EXPECT_TRUE(near(pixelAt({-1.8f + 0.165f, 0}), kWine)) << str(pixelAt({-1.8f + 0.165f, 0}));
  // Walking down from inside: wine, then the rim colour, then the background.
  std::vector<Pixel> column;
  // x 0.18 is the centre of the bottom row's particle 6 (-1.8 + 6 * 0.33), and 0.025 units is one
  // pixel, so the walk does not step over the thin outline.
  for (float y = -0.05f; y > -0.5f; y -= 0.025f) column.push_back(pixelAt({0.18f, y}));
  // 0 also means "not found". That works because sample 0 is expected to be wine, and the
  // assertion on firstRim stops the test otherwise.
  size_t firstRim = 0, firstSky = 0;
  for (size_t i = 0; i < column.size(); ++i) {
    if (!firstRim && near(column[i], kRim)) firstRim = i;
    if (!firstSky && near(column[i], kSky)) firstSky = i;
  }
  EXPECT_TRUE(near(column[0], kWine)) << str(column[0]);
  ASSERT_GT(firstRim, 0u) << "no outline on the way out";
  EXPECT_GT(firstSky, firstRim) << "the outline sits between the wine and the background";
  for (size_t i = 0; i < firstRim; ++i) EXPECT_FALSE(near(column[i], kSky)) << "a hole in the wine at " << i;
}

TEST_F(RenderLiquidTest, SeparateClustersStaySeparateAndNothingIsDrawnWithoutParticles) {
  liquid({{-1.5f, 2}, {-1.3f, 2}, {-1.4f, 2.2f}});
  liquid({{1.5f, -2}, {1.7f, -2}});
  auto* empty = liquid({});
  frame();
  // Neighbours within a cluster are closer than the 0.3 diameter, so each cluster is one region,
  // and the liquid without particles adds none.
  EXPECT_EQ(wineRegions(), 2);
  EXPECT_TRUE(near(pixelAt({0, 0}), kSky));
  empty->particles = {{0, 0}};
  frame();
  EXPECT_EQ(wineRegions(), 3);
  EXPECT_TRUE(near(pixelAt({0, 0}), kWine));
}

TEST(RenderLiquidSurfaceTest, LoneParticleShowsAtItsRadiusAndGrowWidensIt) {
  LiquidSurface s;
  LiquidShape shape;
  shape.radius = 0.1f;
  shape.cellSize = 0.01f;
  s.build({{2, 3}}, shape);
  // Eight directions, each bracketing the edge by half a cell: 0.095 and 0.105 around the radius
  // 0.1, then 0.125 and 0.135 around 0.13 once grown.
  for (float angle = 0; angle < 360; angle += 45) {
    Vec2 dir = Vec2::rotate({1, 0}, angle);
    EXPECT_TRUE(s.inside(Vec2{2, 3} + dir * 0.095f)) << angle;
    EXPECT_FALSE(s.inside(Vec2{2, 3} + dir * 0.105f)) << angle;
    EXPECT_TRUE(s.inside(Vec2{2, 3} + dir * 0.125f, 0.03f)) << "grown by 0.03 at " << angle;
    EXPECT_FALSE(s.inside(Vec2{2, 3} + dir * 0.135f, 0.03f)) << angle;
  }
  // The triangles cover the disc's area to within the grid's error.
  std::vector<Vec2> tris;
  s.triangles(0, tris);
  // Three points make a triangle, and the loop reads tris[i + 2], so a partial one must stop the
  // test.
  ASSERT_EQ(tris.size() % 3, 0u);
  float area = 0;
  for (size_t i = 0; i < tris.size(); i += 3) {
    Vec2 a = tris[i + 1] - tris[i], b = tris[i + 2] - tris[i];
    // Half the cross product is the triangle's area. The absolute value makes the winding order
    // irrelevant.
    area += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
  }
  EXPECT_NEAR(area, kPi * 0.01f, kPi * 0.01f * 0.03f);
}

TEST(RenderLiquidSurfaceTest, RunawayParticleDoesNotBlowUpTheGrid) {
  const std::vector<Vec2> particles{{0, 0}, {0.1f, 0}, {5000, -3000}};
  LiquidSurface s;
  s.build(particles, LiquidShape{});
  // Multiplied as long, so a grid far over the cap fails the comparison instead of overflowing
  // int.
  EXPECT_LE(static_cast<long>(s.columns()) * s.rows(), 400L * 400L) << "capped even with no view given";
  // Leaves out the particle at {5000, -3000} and keeps the other two, so the grid can stay under
  // 400 cells in all.
  const Rect view{-3, -5, 6, 10};
  s.build(particles, LiquidShape{}, &view);
  EXPECT_TRUE(s.inside({0.05f, 0})) << "the particles in view still show at full detail";
  EXPECT_LT(s.columns() * s.rows(), 400);
}

}  // namespace
