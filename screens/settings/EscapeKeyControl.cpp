#include "screens/settings/EscapeKeyControl.h"

#include <algorithm>
#include <cmath>

#include "canvas/GameCanvasControl.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "screens/hud/GamePlayPanelControl.h"

namespace glassfall {

namespace {

bool open(const gf::Ref<gf::GameObject>& go) { return go && go->activeInHierarchy(); }

bool click(gf::GameObject* go) {
  auto* button = go ? go->getComponent<gf::Button>() : nullptr;
  if (!button || !button->isActiveAndEnabled() || !button->isInteractable()) return false;
  // A button still shrunk away (scaled in later) cannot be seen, so it cannot be meant.
  if (std::abs(go->transform().lossyScale().x) < 0.05f) return false;
  button->press();
  return true;
}

}  // namespace

EscapeKeyControl* EscapeKeyControl::on(gf::GameObject* canvas) {
  if (auto* existing = canvas->getComponent<EscapeKeyControl>()) return existing;
  return canvas->addComponent<EscapeKeyControl>();
}

EscapeKeyControl::Step& EscapeKeyControl::stepFor(gf::GameObject* panel) {
  for (Step& s : Steps)
    if (s.panel.get() == panel) return s;
  Steps.push_back({panel, {}, {}});
  return Steps.back();
}

void EscapeKeyControl::addStep(gf::GameObject* panel, gf::GameObject* button) {
  if (panel && button) stepFor(panel).button = button;
}

void EscapeKeyControl::addMainButton(gf::GameObject* panel, gf::GameObject* button) {
  if (panel && button) stepFor(panel).main = button;
}

void EscapeKeyControl::awake() { Instance = this; }

void EscapeKeyControl::update() {
  if (gf::Input::anyKeyEscape()) {
    OnEscape();
    gf::Input::takeKeyDown("Escape");
  }
  using gf::Input;
  if ((Input::getKeyDown("Return") || Input::getKeyDown("Keypad Enter")) && OnEnter()) {
    Input::takeKeyDown("Return");
    Input::takeKeyDown("Keypad Enter");
  }
  if ((Input::getKeyDown("Pause") || Input::getKeyDown("P")) && pauseRunningLevel()) {
    Input::takeKeyDown("Pause");
    Input::takeKeyDown("P");
  }
}

bool EscapeKeyControl::levelHasKeys() {
  EscapeKeyControl* keys = Instance.get();
  GameCanvasControl* canvas = GameCanvasControl::Instance.get();
  if (!keys || !canvas) return true;
  const Step* top = keys->topMostOpenStep();
  return !top || top->panel.get() == canvas->GamePanel.get();
}

bool EscapeKeyControl::OnEnter() {
  const Step* step = topMostOpenStep();
  return step && click(step->main.get());
}

const EscapeKeyControl::Step* EscapeKeyControl::topMostOpenStep() const {
  const Step* best = nullptr;
  std::vector<size_t> bestPath;
  for (const Step& s : Steps) {
    if (!open(s.panel)) continue;
    // The top-most scale-0 panel (the pause panel while it has not scaled in yet) still counts:
    // it is on its way in.
    auto path = s.panel->transform().siblingPath();
    if (!best || path > bestPath) {
      best = &s;
      bestPath = std::move(path);
    }
  }
  return best;
}

bool EscapeKeyControl::OnEscape() {
  const Step* step = topMostOpenStep();
  GameCanvasControl* canvas = GameCanvasControl::Instance.get();
  bool home = canvas && step && step->panel.get() == canvas->HomePanel.get();
  if (step && step->button) {
    click(step->button.get());
    return true;  // an open panel takes the key even while its button is busy
  }
  if (home && gf::Engine::get().scenes().activeSceneIndex() == 0) {
    if (askToQuit) askToQuit();
    return true;
  }
  return pauseRunningLevel();
}

bool EscapeKeyControl::pauseRunningLevel() {
  if (gf::Engine::get().scenes().activeSceneIndex() == 0) return false;
  GamePlayPanelControl* hud = GamePlayPanelControl::Instance.get();
  if (!hud || !hud->gameObject()->activeInHierarchy()) return false;
  GameCanvasControl* canvas = GameCanvasControl::Instance.get();
  if (canvas && open(canvas->pausePanel)) return false;
  return click(hud->PauseButton.get());
}

}  // namespace glassfall
