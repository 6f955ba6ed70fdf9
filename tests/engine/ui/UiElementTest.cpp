// The panel kit: where an element made from its definition lands on a 1080 x 1920 screen (one
// reference unit a pixel, origin bottom-left), whose clicks its onClick listeners hear, and the
// pop of a card that opens.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Element.h"
#include "engine/ui/PopIn.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using gf::ElementDef;
using gf::Rect;

struct PlaceCase {
  std::string name;
  ElementDef def;
  Rect expected;
};
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

const PlaceCase kPlaces[] = {
    {"DefaultsCentreIt", {.size = {200, 100}}, {440, 910, 200, 100}},
    {"CornerAnchorGrowsInwardsFromTheCorner",
     {.anchor = {0, 1}, .pos = {20, -30}, .size = {200, 100}},
     {20, 1790, 200, 100}},
    {"GivenPivotCentresOnTheCorner",
     {.anchor = {0, 1}, .pos = {20, -30}, .size = {200, 100}, .pivot = {0.5f, 0.5f}},
     {-80, 1840, 200, 100}},
    {"EdgeAnchorGrowsUpFromTheBottomEdge",
     {.anchor = {0.5f, 0}, .pos = {0, 40}, .size = {300, 120}},
     {390, 40, 300, 120}},
    {"OppositeCornerWithItsOwnPivot",
     {.anchor = {1, 0}, .pos = {-10, 10}, .size = {100, 50}, .pivot = {1, 0}},
     {970, 10, 100, 50}},
};

class UiElementPlaceTest : public gftest::UiFixture, public testing::WithParamInterface<PlaceCase> {};

TEST_P(UiElementPlaceTest, LandsWhereItsDefinitionSays) {
  gf::GameObject* go = gf::element("Element", &canvasObject->transform(), GetParam().def);
  frame();
  const Rect r = gf::rectOf(go)->worldRect();
  const Rect& e = GetParam().expected;
  EXPECT_FLOAT_EQ(r.x, e.x);
  EXPECT_FLOAT_EQ(r.y, e.y);
  EXPECT_FLOAT_EQ(r.w, e.w);
  EXPECT_FLOAT_EQ(r.h, e.h);
}

INSTANTIATE_TEST_SUITE_P(Definitions, UiElementPlaceTest, testing::ValuesIn(kPlaces),
                         [](const testing::TestParamInfo<PlaceCase>& p) { return p.param.name; });

class UiElementButtonTest : public gftest::UiFixture {
 protected:
  UiElementButtonTest() {
    button = imageElement("Button", {0.5f, 0.5f}, {}, {300, 120});
    button->addComponent<gf::Button>();
  }
  gf::GameObject* button = nullptr;
};

TEST_F(UiElementButtonTest, ListenersHearTheTapUntilTheirOwnerDies) {
  gf::GameObject* owner = gf::GameObject::create("Owner");
  int plain = 0, owned = 0;
  gf::onClick(button, [&plain] { ++plain; });
  gf::onClick(button, owner, [&owned] { ++owned; });
  tap(centre(button));
  EXPECT_EQ(plain, 1);
  EXPECT_EQ(owned, 1);

  gf::destroy(owner);
  frame();
  tap(centre(button));
  EXPECT_EQ(plain, 2);
  EXPECT_EQ(owned, 1);  // dropped with its owner
}

// A card opened from the pause screen pops in with the game stopped; opened again mid-pop, it
// starts over from the small size instead of jumping.
TEST_F(UiElementButtonTest, PopInPlaysWhileTheGameIsPausedAndStartsOverWhenOpenedAgain) {
  gf::Time::setTimeScale(0);
  gf::popIn(button);
  EXPECT_FLOAT_EQ(button->transform().localScale().x, 0.8f);
  engine.runFrames(9);  // 0.15 s: overshooting on its way
  EXPECT_GT(button->transform().localScale().x, 0.9f);
  gf::popIn(button, 0.7f);
  EXPECT_FLOAT_EQ(button->transform().localScale().x, 0.7f);
  engine.runFrames(30);
  EXPECT_FLOAT_EQ(button->transform().localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(button->transform().localScale().y, 1.0f);
  gf::Time::setTimeScale(1);
  gf::popIn(nullptr);  // a panel whose card was never built
}

}  // namespace
