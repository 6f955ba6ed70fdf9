// The scroll view: the normalised position places the content at 1 (top), 0.5 and 0 (bottom) and
// reads back; a drag moves the content, inertia carries it on, an over-pull springs back; items
// scrolled out of the mask can be neither seen by the pointer nor pressed.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFixture.h"

using namespace gf;

namespace {

class UiScrollTest : public gftest::UiFixture {
 protected:
  UiScrollTest() {
    // A 400 x 300 viewport in the middle of the screen holding ten 100-high rows (1000 high).
    view = imageElement("View", {0.5f, 0.5f}, {}, {400, 300});
    view->addComponent<Mask>();
    scroll = view->addComponent<ScrollRect>();
    content = element("Content", {0, 1}, {}, {}, view);
    rt(content)->setAnchors({0, 1}, {1, 1});
    rt(content)->setPivot({0.5f, 1});
    rt(content)->setSizeDelta({0, 0});
    rt(content)->setAnchoredPosition({0, 0});
    auto* list = content->addComponent<VerticalLayoutGroup>();
    list->childControlWidth = true;
    list->childForceExpandWidth = true;
    content->addComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 10; ++i) {
      GameObject* row = imageElement("Row" + std::to_string(i), {0.5f, 0.5f}, {}, {400, 100}, content);
      auto* b = row->addComponent<Button>();
      b->onClick.addListener([this, i] { clicked.push_back(i); });
      rows.push_back(row);
    }
    scroll->content = rt(content);
  }

  float contentY() const { return rt(content)->anchoredPosition().y; }

  GameObject* view = nullptr;
  GameObject* content = nullptr;
  ScrollRect* scroll = nullptr;
  std::vector<GameObject*> rows;
  std::vector<int> clicked;
};

TEST_F(UiScrollTest, NormalizedPositionScrollsTheContent) {
  struct Case {
    float position, contentY;
  };
  // 700 hidden units: 1 shows the first rows, 0 the last ones.
  const Case cases[] = {{1, 0}, {0.5f, 350}, {0, 700}, {0.25f, 525}};
  for (const Case& c : cases) {
    scroll->setVerticalNormalizedPosition(c.position);
    EXPECT_NEAR(contentY(), c.contentY, 0.01f) << c.position;
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.position, 1e-4f) << c.position;
  }
  // The last row's bottom sits on the viewport's bottom at 0.
  scroll->setVerticalNormalizedPosition(0);
  EXPECT_NEAR(rt(rows.back())->worldRect().y, rt(view)->worldRect().y, 0.01f);
  // Positions stay put over frames (nothing is out of bounds to spring back from).
  scroll->setVerticalNormalizedPosition(0.5f);
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_NEAR(contentY(), 350, 0.01f);
}

TEST_F(UiScrollTest, ShortContentRestsAtTheTop) {
  for (size_t i = 2; i < rows.size(); ++i) rows[i]->setActive(false);  // 200 high in a 300 view
  scroll->setVerticalNormalizedPosition(0);
  for (int i = 0; i < 60; ++i) frame();
  EXPECT_NEAR(contentY(), 0, 0.5f);
}

TEST_F(UiScrollTest, DragScrollsThenInertiaAndSpringBack) {
  frame();
  Vec2 start = centre(view);
  down(start);
  for (int k = 1; k <= 5; ++k) move(start + Vec2{0, 40.0f * k});  // finger up: content up
  EXPECT_NEAR(contentY(), 200, 1.0f);
  up(start + Vec2{0, 200});
  float released = contentY();
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_GT(contentY(), released + 10) << "inertia carries the content on";
  EXPECT_TRUE(clicked.empty()) << "a drag over a row is not a click on it";

  // Pulled down past the top, it follows less than the finger and springs back on release.
  scroll->setVerticalNormalizedPosition(1);
  scroll->stopMovement();
  frame();
  down(start);
  for (int k = 1; k <= 5; ++k) move(start - Vec2{0, 40.0f * k});
  EXPECT_LT(contentY(), 0);
  EXPECT_GT(contentY(), -200);
  up(start - Vec2{0, 200});
  for (int i = 0; i < 120; ++i) frame();
  EXPECT_NEAR(contentY(), 0, 0.5f);
}

TEST_F(UiScrollTest, MaskHidesRowsFromThePointer) {
  scroll->setVerticalNormalizedPosition(1);
  frame();
  // Row 4 sits below the viewport (rows 0..2 show); its rectangle is still on the screen.
  Vec2 hidden = centre(rows[4]);
  EXPECT_FALSE(rt(view)->contains(hidden));
  EXPECT_NE(events->raycast(hidden), rows[4]);
  tap(hidden);
  EXPECT_TRUE(clicked.empty());
  tap(centre(rows[1]));
  ASSERT_EQ(clicked.size(), 1u);
  EXPECT_EQ(clicked[0], 1);
}

}  // namespace

namespace {

// Desktop scrolling: a wheel notch over the view moves a fifth of it, PageDown most of a view,
// Home and End all the way, all stopping at the content's ends; the wheel elsewhere moves nothing.
TEST_F(UiScrollTest, WheelAndPageKeysScrollWithinTheEnds) {
  move(centre(view));
  Input::pushWheel(-1);  // towards the user: later rows
  frame();
  EXPECT_NEAR(contentY(), 60, 0.5f);
  Input::pushKey("PageDown", true);
  Input::pushKey("PageDown", false);
  frame();
  EXPECT_NEAR(contentY(), 300, 0.5f);
  for (int i = 0; i < 4; ++i) {
    Input::pushKey("PageDown", true);
    Input::pushKey("PageDown", false);
    frame();
    frame();
  }
  EXPECT_NEAR(contentY(), 700, 0.5f) << "no further than the last row";
  Input::pushWheel(3);
  frame();
  EXPECT_NEAR(contentY(), 520, 0.5f);

  move({5, 5});  // off the view
  Input::pushWheel(2);
  frame();
  EXPECT_NEAR(contentY(), 520, 0.5f);

  Input::pushKey("Home", true);
  Input::pushKey("Home", false);
  frame();
  EXPECT_NEAR(contentY(), 0, 0.5f) << "Home: the first row";
  Input::pushKey("End", true);
  Input::pushKey("End", false);
  frame();
  EXPECT_NEAR(contentY(), 700, 0.5f) << "End: the last row";
}

}  // namespace
