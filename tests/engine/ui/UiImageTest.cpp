// Images: the triangles a filled image produces at fill amounts 0, 0.5 and 1 for every fill
// method, and the pixels a filled bar really puts on a headless screen.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/RenderSystem.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiFixture.h"

using namespace gf;

namespace {

struct Coverage {
  float area = 0;  // of the solid triangles (the soft rim left out)
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
};

Coverage solidCoverage(const std::vector<Vertex>& v) {
  Coverage c;
  for (size_t i = 0; i + 2 < v.size(); i += 3) {
    if (v[i].color.a <= 0 || v[i + 1].color.a <= 0 || v[i + 2].color.a <= 0) continue;
    Vec2 a = v[i].position, b = v[i + 1].position, d = v[i + 2].position;
    c.area += std::fabs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) * 0.5f;
    for (Vec2 p : {a, b, d}) {
      c.minX = std::min(c.minX, p.x);
      c.maxX = std::max(c.maxX, p.x);
      c.minY = std::min(c.minY, p.y);
      c.maxY = std::max(c.maxY, p.y);
    }
  }
  return c;
}

class UiImageTest : public gftest::UiFixture {};

TEST_F(UiImageTest, FilledImageGeometryCoversTheFilledShare) {
  // 400 x 200 at the bottom-left corner: renderer pixels x 0..400, y 1720..1920.
  GameObject* go = imageElement("bar", {0, 0}, {}, {400, 200});
  auto* img = go->getComponent<Image>();
  img->type = Image::Type::Filled;
  UiDrawContext ctx;
  ctx.screenHeight = 1920;

  struct Case {
    Image::FillMethod method;
    int origin;
    float fill;
    float minX, maxX, minY, maxY;  // renderer pixels, y down
  };
  const float top = 1720, bottom = 1920;
  const Case cases[] = {
      {Image::FillMethod::Horizontal, 0, 0.5f, 0, 200, top, bottom},
      {Image::FillMethod::Horizontal, 1, 0.5f, 200, 400, top, bottom},
      {Image::FillMethod::Vertical, 0, 0.5f, 0, 400, 1820, bottom},
      {Image::FillMethod::Vertical, 1, 0.5f, 0, 400, top, 1820},
      // From the top, clockwise: half a turn is the right half.
      {Image::FillMethod::Radial360, 2, 0.5f, 200, 400, top, bottom},
      {Image::FillMethod::Horizontal, 0, 1, 0, 400, top, bottom},
      {Image::FillMethod::Radial360, 2, 1, 0, 400, top, bottom},
  };
  std::vector<Vertex> out;
  for (const Case& c : cases) {
    img->fillMethod = c.method;
    img->fillOrigin = c.origin;
    img->fillAmount = c.fill;
    img->buildGeometry(out, ctx);
    Coverage cov = solidCoverage(out);
    std::string what = "method " + std::to_string(int(c.method)) + " origin " + std::to_string(c.origin) + " fill " +
                       std::to_string(c.fill);
    EXPECT_NEAR(cov.area, 400 * 200 * c.fill, 1.0f) << what;
    EXPECT_NEAR(cov.minX, c.minX, 0.01f) << what;
    EXPECT_NEAR(cov.maxX, c.maxX, 0.01f) << what;
    EXPECT_NEAR(cov.minY, c.minY, 0.01f) << what;
    EXPECT_NEAR(cov.maxY, c.maxY, 0.01f) << what;
  }
  for (auto method : {Image::FillMethod::Horizontal, Image::FillMethod::Vertical, Image::FillMethod::Radial360}) {
    img->fillMethod = method;
    img->fillAmount = 0;
    img->buildGeometry(out, ctx);
    EXPECT_TRUE(out.empty()) << "fill 0 draws nothing, method " << int(method);
  }
  // A quarter turn of the radial fill is a quarter of the area, whatever the aspect.
  img->fillMethod = Image::FillMethod::Radial360;
  img->fillAmount = 0.25f;
  img->buildGeometry(out, ctx);
  EXPECT_NEAR(solidCoverage(out).area, 400 * 200 * 0.25f, 1.0f);
}

TEST_F(UiImageTest, RoundedShapeStaysInsideItsRectangle) {
  GameObject* go = imageElement("pill", {0, 0}, {}, {300, 100});
  auto* img = go->getComponent<Image>();
  img->cornerRadius = 50;
  UiDrawContext ctx;
  ctx.screenHeight = 1920;
  std::vector<Vertex> out;
  img->buildGeometry(out, ctx);
  Coverage cov = solidCoverage(out);
  // A stadium: two half discs and a square.
  float expected = 200 * 100 + 3.14159265f * 50 * 50;
  EXPECT_NEAR(cov.area, expected, expected * 0.01f);
  EXPECT_GE(cov.minX, -0.01f);
  EXPECT_LE(cov.maxX, 300.01f);
}

class UiImagePixelsTest : public gftest::UiFixture {
 protected:
  UiImagePixelsTest() : UiFixture(216, 384) { render = RenderSystem::install(engine); }
  RenderSystem* render = nullptr;
};

TEST_F(UiImagePixelsTest, HalfFilledBarPaintsItsLeftHalf) {
  GameObject* back = imageElement("back", {0.5f, 0.5f}, {}, {1080, 1920});
  back->getComponent<Image>()->color = Color::black();
  GameObject* bar = imageElement("bar", {0.5f, 0.5f}, {}, {800, 400});
  auto* img = bar->getComponent<Image>();
  img->color = {1, 0, 0, 1};
  img->type = Image::Type::Filled;
  img->fillAmount = 0.5f;
  frame();
  SdlRenderer& r = render->renderer();
  // The bar spans x 28..188 on the 216-wide screen (scale 0.2); its middle row is y 192.
  Pixel filled = r.readPixel(60, 192), empty = r.readPixel(150, 192);
  EXPECT_GT(filled.r, 200);
  EXPECT_LT(filled.g, 40);
  EXPECT_LT(empty.r, 40);
  img->fillAmount = 1;
  frame();
  EXPECT_GT(r.readPixel(150, 192).r, 200);
}

}  // namespace
