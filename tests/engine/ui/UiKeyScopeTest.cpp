// Keys follow the pointer's rule of who is on top: the top-most open key scope takes Escape,
// Enter and the focus keys and nothing under it hears them; a scope that lets the world play
// passes on what its buttons did not take. The focus walks the scope's buttons and lights them as
// the pointer does; buttons light up under a resting pointer and darken while held.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/KeyScope.h"
#include "engine/ui/UiFixture.h"

using namespace gf;

namespace {

class UiKeyScopeTest : public gftest::UiFixture {
 protected:
  UiKeyScopeTest() {
    // The screen below: a world scope with one button, as the gameplay screen.
    below = imageElement("Below", {0.5f, 0.5f}, {}, {1080, 1920});
    belowButton = button("BelowMain", below, {0, 600});
    KeyScope* world = KeyScope::on(below);
    world->worldKeys = true;
    world->addMain(belowButton);
    // The panel over it: a full-screen dim with a grid of two rows of buttons.
    panel = imageElement("Panel", {0.5f, 0.5f}, {}, {1080, 1920});
    topLeft = button("TopLeft", panel, {-250, 200});
    topRight = button("TopRight", panel, {250, 200});
    bottom = button("Bottom", panel, {0, -200});
    close = button("Close", panel, {400, 800});
    KeyScope* scope = KeyScope::on(panel);
    scope->back = close;
    scope->addMain(bottom);
    frame();
  }

  GameObject* button(const std::string& name, GameObject* parent, Vec2 pos) {
    GameObject* go = imageElement(name, {0.5f, 0.5f}, pos, {300, 140}, parent);
    go->addComponent<Button>()->onClick.addListener([this, name] { pressed.push_back(name); });
    return go;
  }
  void key(const char* name) {
    Input::pushKey(name, true);
    Input::pushKey(name, false);
    frame();
    frame();
  }
  GameObject* focused() { return events->focused(); }

  GameObject *below = nullptr, *belowButton = nullptr, *panel = nullptr;
  GameObject *topLeft = nullptr, *topRight = nullptr, *bottom = nullptr, *close = nullptr;
  std::vector<std::string> pressed;
};

TEST_F(UiKeyScopeTest, TheTopPanelTakesEnterAndEscapeAndTheWorldHearsNothing) {
  EXPECT_EQ(events->keyOwner(), panel->getComponent<KeyScope>());
  EXPECT_FALSE(events->worldHasKeys());
  key("Return");
  key("Escape");
  EXPECT_EQ(pressed, (std::vector<std::string>{"Bottom", "Close"}));

  // Its main button gone, Enter still stops at the panel: nothing under it is pressed.
  bottom->setActive(false);
  Input::pushKey("Return", true);
  frame();
  EXPECT_FALSE(Input::getKeyDown("Return")) << "taken by the panel for nobody";
  Input::pushKey("Return", false);
  frame();
  EXPECT_EQ(pressed.size(), 2u);

  // Closed, the world scope below owns the keys again and lets its world hear them.
  panel->setActive(false);
  frame();
  EXPECT_TRUE(events->worldHasKeys());
  key("Return");
  EXPECT_EQ(pressed.back(), "BelowMain");
  Input::pushKey("Space", true);
  frame();
  EXPECT_TRUE(Input::getKeyDown("Space")) << "no button took it: the world's";
}

TEST_F(UiKeyScopeTest, ArrowsAndTabWalkTheButtonsAndEnterPressesTheFocus) {
  key("Down");
  EXPECT_EQ(focused(), bottom) << "the first move lands on the main button";
  key("Up");
  EXPECT_TRUE(focused() == topLeft || focused() == topRight);
  key("Left");
  EXPECT_EQ(focused(), topLeft);
  key("Right");
  EXPECT_EQ(focused(), topRight);
  key("Right");
  EXPECT_EQ(focused(), topRight) << "nothing further right in the row";
  EXPECT_TRUE(topRight->getComponent<Button>()->isHighlighted());
  EXPECT_FALSE(topLeft->getComponent<Button>()->isHighlighted());
  key("Tab");  // reading order: Close (top), TopLeft, TopRight, Bottom
  EXPECT_EQ(focused(), bottom);
  key("Tab");
  EXPECT_EQ(focused(), close) << "Tab wraps round";
  key("Space");
  EXPECT_EQ(pressed, (std::vector<std::string>{"Close"}));

  // The pointer at work takes over.
  move(centre(topLeft) + Vec2{0, 400});
  EXPECT_EQ(focused(), nullptr);
  EXPECT_FALSE(close->getComponent<Button>()->isHighlighted());
}

TEST_F(UiKeyScopeTest, AButtonLightsUnderThePointerAndDarkensWhileHeld) {
  Button* b = topLeft->getComponent<Button>();
  EXPECT_FALSE(events->pointerOverPressable());
  move(centre(topLeft));
  EXPECT_TRUE(b->isHighlighted());
  EXPECT_TRUE(events->pointerOverPressable()) << "the hand cursor's rule";
  EXPECT_GT(b->stateColor().r, b->normalColor.r);
  down(centre(topLeft));
  EXPECT_LT(b->stateColor().r, b->normalColor.r);
  up(centre(topLeft));
  b->interactable = false;
  frame();
  EXPECT_FALSE(events->pointerOverPressable());
}

}  // namespace
