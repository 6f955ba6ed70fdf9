// Layout: the canvas scales the reference resolution to the screen, and anchors, pivots, sizes,
// scale and rotation place nested elements in screen pixels, again after the window changes.
#include <gtest/gtest.h>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/UiFixture.h"

using namespace gf;
using gftest::expectRect;

namespace {

class UiLayoutTest : public gftest::UiFixture {};

TEST_F(UiLayoutTest, AnchorsAndPivotsFollowTheWindowWhenItChanges) {
  // Top-right corner element, a stretched bar with margins, and a child centred in the bar.
  GameObject* corner = element("corner", {1, 1}, {-20, -30}, {200, 100});
  GameObject* bar = element("bar", {0, 0}, {}, {});
  rt(bar)->setAnchors({0, 0}, {1, 0});
  rt(bar)->setPivot({0.5f, 0});
  rt(bar)->setSizeDelta({-100, 150});  // 50 in from each side
  rt(bar)->setAnchoredPosition({0, 40});
  GameObject* inner = element("inner", {0.5f, 0.5f}, {10, 0}, {80, 60}, bar);

  struct Case {
    int w, h;
    float match;
    float scale;
  };
  const Case cases[] = {
      {1080, 1920, 0, 1},   // reference
      {540, 960, 0, 0.5f},  // same shape, half size
      {1080, 2400, 0, 1},   // taller phone, width matched: more room vertically
      {1200, 1920, 1, 1},   // wider, height matched
  };
  for (const Case& c : cases) {
    canvas->matchWidthOrHeight = c.match;
    engine.setScreenSize(c.w, c.h);
    frame();
    const std::string what = std::to_string(c.w) + "x" + std::to_string(c.h);
    float s = c.scale;
    ASSERT_NEAR(canvas->scaleFactor(), s, 1e-4f) << what;
    expectRect(rt(corner)->worldRect(), c.w - (20 + 200) * s, c.h - (30 + 100) * s, 200 * s, 100 * s, what);
    expectRect(rt(bar)->worldRect(), 50 * s, 40 * s, c.w - 100 * s, 150 * s, what);
    expectRect(rt(inner)->worldRect(), c.w / 2.0f + (10 - 40) * s, (40 + 75 - 30) * s, 80 * s, 60 * s, what);
  }
}

TEST_F(UiLayoutTest, ScaleAndRotationNestToAnyDepth) {
  GameObject* a = element("a", {0.5f, 0.5f}, {}, {400, 400});
  GameObject* b = element("b", {1, 1}, {}, {100, 50}, a);  // pivot at its own top-right
  GameObject* c = element("c", {0, 0}, {}, {10, 10}, b);
  rt(a)->setLocalScale({2, 2, 1});
  rt(b)->setLocalRotation(90);
  frame();
  // b's pivot sits on a's top-right corner: (540 + 400, 960 + 400).
  Vec2 pivotB = rt(b)->transformPoint({0, 0});
  EXPECT_NEAR(pivotB.x, 940, 1e-3f);
  EXPECT_NEAR(pivotB.y, 1360, 1e-3f);
  // c's bottom-left is b's bottom-left: 100 x 50 units back from b's pivot, turned 90 degrees and doubled.
  Vec2 corners[4];
  rt(c)->worldCorners(corners);
  EXPECT_NEAR(corners[0].x, 940 + 100, 1e-3f);
  EXPECT_NEAR(corners[0].y, 1360 - 200, 1e-3f);
  // A point inside the rotated child hits, one outside its turned rectangle does not.
  EXPECT_TRUE(rt(c)->contains(rt(c)->worldPoint({0.5f, 0.5f})));
  EXPECT_FALSE(rt(c)->contains(corners[0] + Vec2{15, 15}));
}

TEST_F(UiLayoutTest, ReparentingKeepsTheElementWhereItWas) {
  GameObject* a = element("a", {0, 0}, {100, 100}, {300, 300});
  GameObject* b = element("b", {1, 1}, {-50, -50}, {500, 500});
  GameObject* child = element("child", {0.5f, 0.5f}, {20, 0}, {40, 40}, a);
  Rect before = rt(child)->worldRect();
  rt(child)->setParent(&b->transform(), true);
  expectRect(rt(child)->worldRect(), before.x, before.y, before.w, before.h, "after reparent");
  // The anchored position now measures from the new parent, so moving it moves from there.
  Vec2 ap = rt(child)->anchoredPosition();
  rt(child)->setAnchoredPosition(ap + Vec2{10, 0});
  EXPECT_NEAR(rt(child)->worldRect().x, before.x + 10, 1e-3f);
}

TEST_F(UiLayoutTest, GridAndListGroupsPlaceChildrenInOrder) {
  GameObject* grid = element("grid", {0, 1}, {}, {330, 400});
  auto* g = grid->addComponent<GridLayoutGroup>();
  g->cellSize = {100, 50};
  g->spacing = {10, 5};
  g->padding = {0, 0, 0, 0};
  GameObject* cells[5];
  for (int i = 0; i < 5; ++i) cells[i] = element("cell", {0.5f, 0.5f}, {}, {1, 1}, grid);
  GameObject* list = element("list", {1, 1}, {}, {200, 600});
  auto* v = list->addComponent<VerticalLayoutGroup>();
  v->spacing = 20;
  v->padding = {10, 10, 30, 0};
  GameObject* rows[2] = {element("r0", {0, 0}, {}, {150, 40}, list), element("r1", {0, 0}, {}, {150, 60}, list)};
  frame();
  // Three columns fit 330 units: rows of 3 then 2, from the top-left.
  for (int i = 0; i < 5; ++i) {
    Rect r = rt(cells[i])->worldRect();
    expectRect(r, float((i % 3) * 110), 1920.0f - 50 - float(i / 3) * 55, 100, 50, "cell " + std::to_string(i));
  }
  expectRect(rt(rows[0])->worldRect(), 1080 - 200 + 10, 1920 - 30 - 40, 150, 40, "row 0");
  expectRect(rt(rows[1])->worldRect(), 1080 - 200 + 10, 1920 - 30 - 40 - 20 - 60, 150, 60, "row 1");
  // An inactive child takes no slot.
  cells[1]->setActive(false);
  frame();
  expectRect(rt(cells[2])->worldRect(), 110, 1920 - 50, 100, 50, "cell 2 moved up a slot");
}

}  // namespace
