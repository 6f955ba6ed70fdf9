#include "screens/settings/EscapeKeyControl.h"

#include <algorithm>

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
  button->press();
  return true;
}

}  // namespace

EscapeKeyControl* EscapeKeyControl::on(gf::GameObject* canvas) {
  if (auto* existing = canvas->getComponent<EscapeKeyControl>()) return existing;
  return canvas->addComponent<EscapeKeyControl>();
}

void EscapeKeyControl::addStep(gf::GameObject* panel, gf::GameObject* button) {
  if (panel && button) Steps.push_back({panel, button});
}

void EscapeKeyControl::awake() { Instance = this; }

void EscapeKeyControl::update() {
  if (gf::Input::anyKeyEscape()) OnEscape();
}

const EscapeKeyControl::Step* EscapeKeyControl::topMostOpenStep() const {
  const Step* best = nullptr;
  std::vector<size_t> bestPath;
  for (const Step& s : Steps) {
    if (!open(s.panel)) continue;
    auto path = s.panel->transform().siblingPath();
    if (!best || path > bestPath) {
      best = &s;
      bestPath = std::move(path);
    }
  }
  return best;
}

bool EscapeKeyControl::OnEscape() {
  if (const Step* step = topMostOpenStep()) {
    click(step->button.get());
    return true;  // an open panel takes the key even while its button is busy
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
