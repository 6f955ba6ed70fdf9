// Raycasts and pointer events: the topmost element under the finger takes the press; a button
// over the full-screen touch area gets the click while the touch area hears nothing; a click needs
// press and release over the same button; a non-interactable button does not click.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"

using namespace gf;

namespace {

class UiRaycastTest : public gftest::UiFixture {
 protected:
  UiRaycastTest() {
    touchArea = imageElement("TouchArea", {0.5f, 0.5f}, {}, {1080, 1920});
    touchArea->getComponent<Image>()->color = Color::clear();  // invisible, still catches the pointer
    auto* trigger = touchArea->addComponent<EventTrigger>();
    trigger->pointerDown.addListener([this](const PointerEventData&) { ++touchDowns; });
    buttonObject = imageElement("Button", {0.5f, 0}, {0, 200}, {300, 120});
    button = buttonObject->addComponent<Button>();
    button->onClick.addListener([this] { ++clicks; });
    // A label on the button: hitting it is hitting the button.
    GameObject* label = element("Label", {0.5f, 0.5f}, {}, {200, 60}, buttonObject);
    label->addComponent<Text>()->text = "Play";
    frame();
  }

  Vec2 onButton() const { return centre(buttonObject); }
  Vec2 offButton() const { return onButton() + Vec2{0, 400}; }

  GameObject* touchArea = nullptr;
  GameObject* buttonObject = nullptr;
  Button* button = nullptr;
  int touchDowns = 0, clicks = 0;
};

TEST_F(UiRaycastTest, ButtonOverTouchAreaTakesTheTapAndTheTouchAreaDoesNot) {
  tap(onButton());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(touchDowns, 0);
  tap(offButton());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(touchDowns, 1);
}

TEST_F(UiRaycastTest, PointerOverTellsButtonsFromThePlayArea) {
  move(onButton());
  EXPECT_TRUE(events->isPointerOver(buttonObject));
  EXPECT_FALSE(events->isPointerOver(touchArea));
  move(offButton());
  EXPECT_TRUE(events->isPointerOver(touchArea));
  EXPECT_FALSE(events->isPointerOver(buttonObject));
  EXPECT_TRUE(events->pointerOverUi());
}

TEST_F(UiRaycastTest, ClickNeedsPressAndReleaseOverTheSameButton) {
  down(onButton());
  EXPECT_TRUE(button->isPressed());
  move(offButton());
  EXPECT_FALSE(button->isPressed());  // the pressed look leaves with the finger
  up(offButton());
  EXPECT_EQ(clicks, 0) << "pressed on, released off";

  down(offButton());
  move(onButton());
  up(onButton());
  EXPECT_EQ(clicks, 0) << "pressed off, released on";
  EXPECT_EQ(touchDowns, 1);

  down(onButton());
  move(offButton());
  move(onButton());
  up(onButton());
  EXPECT_EQ(clicks, 1) << "left and came back before release";
}

TEST_F(UiRaycastTest, LaterSiblingIsOnTop) {
  GameObject* cover = imageElement("Cover", {0.5f, 0}, {0, 200}, {300, 120});
  int coverClicks = 0;
  cover->addComponent<Button>()->onClick.addListener([&] { ++coverClicks; });
  tap(onButton());
  EXPECT_EQ(coverClicks, 1);
  EXPECT_EQ(clicks, 0);
  // Moved to the back, it is under the button again.
  cover->transform().setSiblingIndex(1);  // after the touch area, before the button
  tap(onButton());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(coverClicks, 1);
}

TEST_F(UiRaycastTest, NonInteractableButtonDoesNotClickButStillCoversTheTouchArea) {
  button->interactable = false;
  tap(onButton());
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(touchDowns, 0) << "the button's image still sits over the play area";
  EXPECT_FALSE(button->isPressed());
  // A canvas group that stops blocking lets the touch reach the play area.
  auto* group = buttonObject->addComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  tap(onButton());
  EXPECT_EQ(touchDowns, 1);
  // And one that is not interactable turns an interactable button off.
  button->interactable = true;
  group->blocksRaycasts = true;
  group->interactable = false;
  tap(onButton());
  EXPECT_EQ(clicks, 0);
  group->interactable = true;
  tap(onButton());
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiRaycastTest, RaycastTargetOffAndInactiveElementsLetThePointerThrough) {
  buttonObject->getComponent<Image>()->raycastTarget = false;
  buttonObject->transform().find("Label")->gameObject()->getComponent<Text>()->raycastTarget = false;
  tap(onButton());
  EXPECT_EQ(touchDowns, 1);
  EXPECT_EQ(clicks, 0);
  buttonObject->getComponent<Image>()->raycastTarget = true;
  buttonObject->setActive(false);
  tap(onButton());
  EXPECT_EQ(touchDowns, 2);
}

TEST_F(UiRaycastTest, DestroyedButtonDuringPressIsForgotten) {
  Vec2 where = onButton();
  down(where);
  destroy(buttonObject);
  frame();
  up(where);
  EXPECT_EQ(clicks, 0);
  tap(where);
  EXPECT_EQ(touchDowns, 1);
}

}  // namespace
