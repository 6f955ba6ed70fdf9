#include "canvas/EscapeKeyControl.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/KeyScope.h"

namespace glassfall {

EscapeKeyControl* EscapeKeyControl::on(gf::GameObject* canvas) {
  if (auto* existing = canvas->getComponent<EscapeKeyControl>()) return existing;
  return canvas->addComponent<EscapeKeyControl>();
}

void EscapeKeyControl::addStep(gf::GameObject* panel, gf::GameObject* button) {
  if (panel && button) gf::KeyScope::on(panel)->back = button;
}

void EscapeKeyControl::addMainButton(gf::GameObject* panel, gf::GameObject* button) {
  if (panel && button) gf::KeyScope::on(panel)->addMain(button);
}

void EscapeKeyControl::ownsKeys(gf::GameObject* panel) {
  if (panel) gf::KeyScope::on(panel);
}

void EscapeKeyControl::setHome(gf::GameObject* home) {
  if (!home) return;
  gf::Ref<EscapeKeyControl> self(this);
  gf::KeyScope::on(home)->onBack = [self] {
    if (self && self->askToQuit) self->askToQuit();
  };
}

void EscapeKeyControl::setGameplay(gf::GameObject* gameplay, gf::GameObject* pauseButton) {
  if (!gameplay) return;
  gf::KeyScope* scope = gf::KeyScope::on(gameplay);
  scope->worldKeys = true;
  scope->back = pauseButton;
}

void EscapeKeyControl::awake() { Instance = this; }

void EscapeKeyControl::update() {
  // Pause (a pad's Start) or P pauses where Escape would: over a level nothing covers.
  using gf::Input;
  gf::EventSystem* events = gf::EventSystem::instance();
  gf::KeyScope* owner = events ? events->keyOwner() : nullptr;
  // The first key that plays a level brings the controls card, once.
  if (owner && owner->worldKeys)
    for (const char* k : {"Left", "Right", "A", "D", "Space", "Down", "Return"})
      if (Input::keyWentDown(k)) {
        if (keyInLevel) keyInLevel();
        break;
      }
  if (!owner || !owner->worldKeys || !(Input::getKeyDown("Pause") || Input::getKeyDown("P"))) return;
  if (gf::KeyScope::press(owner->back.get())) {
    Input::takeKeyDown("Pause");
    Input::takeKeyDown("P");
  }
}

bool EscapeKeyControl::levelHasKeys() {
  gf::EventSystem* events = gf::EventSystem::instance();
  return !events || events->worldHasKeys();
}

}  // namespace glassfall
