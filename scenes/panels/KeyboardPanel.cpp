// Keyboard and gamepad on the canvas: the main button Enter presses on each screen (PLAY, NEXT,
// CONTINUE, Ok, the big retry of a lost level), Escape's way back from the level-complete panel,
// and the question Escape asks on the home screen: quit the game?
#include "canvas/EscapeKeyControl.h"
#include "canvas/GameCanvasControl.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/PanelBuilders.h"
#include "scenes/panels/PanelLayout.h"
#include "screens/complete/LevelCompletePanelControl.h"
#include "screens/home/HomePanelControl.h"
#include "screens/hud/GamePlayPanelControl.h"
#include "screens/settings/PausePanelControl.h"
#include "services/popup/AndriodPopUpPanel.h"

namespace glassfall {

namespace {

using gf::GameObject;
using namespace PanelLayout;

template <class T>
T* controlOf(const gf::Ref<GameObject>& panel) {
  return panel ? panel->getComponent<T>() : nullptr;
}

void onPress(GameObject* go, std::function<void()> fn) {
  gf::Ref<GameObject> self(go);
  onClick(go, [self, fn] {
    if (self) GameCanvasControl::AnimateButtonAndDecide(self.get(), fn);
  });
}

// "QUIT GLASSFALL?" with QUIT (Enter) and STAY (Escape) over a dim.
GameObject* buildQuitPanel(gf::Transform* canvas) {
  GameObject* root = fill("QuitPanel", canvas);
  gf::Transform* r = &root->transform();
  dim(r, 0.6f);
  GameObject* card = PanelLayout::card("QuitCard", r, {0, 40}, {860, 640}, "QUIT?", kPink);
  gf::Transform* m = &card->transform();
  GameObject* body = element("QuitText", m, {.pos = {0, 90}, .size = {700, 200}});
  label(body, "Leave Glassfall?\nYour progress is saved.", 52, kInk)->lineSpacing = 1.15f;
  GameObject* quit = button("QuitButton", m, {-190, -170}, {340, 150}, kOrange);
  caption(quit, "QUIT", 64);
  GameObject* stay = button("StayButton", m, {190, -170}, {340, 150}, kGreen);
  caption(stay, "STAY", 64);
  gf::Ref<GameObject> panel(root);
  onPress(quit, [] { gf::Engine::get().requestQuit(); });
  onPress(stay, [panel] {
    if (panel) panel->setActive(false);
  });
  root->setActive(false);
  EscapeKeyControl* keys = EscapeKeyControl::on(canvas->gameObject());
  keys->addStep(root, stay);
  keys->addMainButton(root, quit);
  return root;
}

}  // namespace

void buildKeyboardPanel(PanelContext& c) {
  GameCanvasControl* canvas = c.control;
  EscapeKeyControl* keys = EscapeKeyControl::on(c.canvas->gameObject());
  if (auto* home = controlOf<HomePanelControl>(canvas->HomePanel))
    keys->addMainButton(canvas->HomePanel.get(), home->PlayButton.get());
  keys->setHome(canvas->HomePanel.get());
  if (auto* hud = controlOf<GamePlayPanelControl>(canvas->GamePanel))
    keys->setGameplay(canvas->GamePanel.get(), hud->PauseButton.get());
  keys->addMainButton(canvas->GamePanel.get(), canvas->RetryButtonBig.get());
  if (auto* complete = controlOf<LevelCompletePanelControl>(canvas->LevelCompletePanel)) {
    keys->addMainButton(canvas->LevelCompletePanel.get(), complete->NextButton.get());
    keys->addStep(canvas->LevelCompletePanel.get(), complete->HomeButton.get());
  }
  if (auto* pause = controlOf<PausePanelControl>(canvas->pausePanel))
    keys->addMainButton(canvas->pausePanel.get(), pause->ContinueButton.get());
  if (auto* popup = controlOf<AndriodPopUpPanel>(canvas->AndriodPopUp))
    if (popup->NormalPopUpPanel)
      if (gf::Transform* action = popup->NormalPopUpPanel->transform().find("PopUpActionButton"))
        keys->addMainButton(popup->NormalPopUpPanel.get(), action->gameObject());
  gf::Ref<GameObject> quit(buildQuitPanel(c.canvas));
  keys->askToQuit = [quit] {
    if (quit) quit->setActive(true);
  };
}

}  // namespace glassfall
