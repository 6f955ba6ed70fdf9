#include "screens/settings/PausePanelControl.h"

#include "canvas/GameCanvasControl.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "screens/settings/AudioSwitches.h"

namespace glassfall {

void PausePanelControl::onEnable() {
  Instance = this;
  closing_ = false;
  AudioSwitches::showSwitches(SoundButton.get(), MusicButton.get(), vibrationButton.get());
  sceneLoaded_ = gf::Engine::get().scenes().sceneLoaded.subscribe([this](gf::Scene& s) { OnSceneLoaded(s, 0); });
}

void PausePanelControl::onDisable() {
  sceneLoaded_ = {};
  if (closing_) {
    // Hidden by someone else halfway through its shrink: the close still ends the pause.
    gf::Tweens::killTarget(&gameObject()->transform());
    gf::Engine::get().time().timeScale = 1;
    closing_ = false;
  }
}

void PausePanelControl::OnCloseButtonPressed() { AnimateButtonAndDecide(CloseButton.get(), "Close"); }
void PausePanelControl::OnContinueButtonPressed() { AnimateButtonAndDecide(ContinueButton.get(), "Close"); }
void PausePanelControl::OnSoundButtonPressed() { AnimateButtonAndDecide(SoundButton.get(), "Sound"); }
void PausePanelControl::OnMusicButtonPressed() { AnimateButtonAndDecide(MusicButton.get(), "Music"); }
void PausePanelControl::OnvibrationButtonPressed() { AnimateButtonAndDecide(vibrationButton.get(), "Vibration"); }
void PausePanelControl::OnLevelButtonPressed() { AnimateButtonAndDecide(LevelButton.get(), "Level"); }
void PausePanelControl::OnHomeButtonPressed() { AnimateButtonAndDecide(HomeButton.get(), "Home"); }

void PausePanelControl::SoundButtonActivity() { AudioSwitches::SoundButtonActivity(SoundButton.get()); }
void PausePanelControl::MusicButtonActivity() { AudioSwitches::MusicButtonActivity(MusicButton.get()); }
void PausePanelControl::VibrationButtonActivity() { AudioSwitches::VibrationButtonActivity(vibrationButton.get()); }

void PausePanelControl::AnimateButtonAndDecide(gf::GameObject* button, const std::string& action) {
  gf::Ref<PausePanelControl> self(this);
  AudioSwitches::press(button, action, [self, action] {
    if (self) self->Decide(action);
  });
}

void PausePanelControl::Decide(const std::string& action) {
  if (action == "Close") {
    close();
  } else if (action == "Sound") {
    SoundButtonActivity();
  } else if (action == "Music") {
    MusicButtonActivity();
  } else if (action == "Vibration") {
    VibrationButtonActivity();
  } else if (action == "Level") {
    if (GameCanvasControl::Instance) GameCanvasControl::Instance->OpenLevelPanel();
  } else if (action == "Home") {
    gf::Engine::get().time().timeScale = 1;  // unpause before the scene changes
    gf::Engine::get().scenes().loadScene(0);
  }
}

void PausePanelControl::close() {
  if (closing_) return;  // close and continue both pressed: one shrink
  closing_ = true;
  gf::Transform& t = gameObject()->transform();
  gf::Tweens::killTarget(&t);  // an opening pop still running must not fight the shrink
  gf::Ref<PausePanelControl> self(this);
  gf::doScale(t, 0.0f, kCloseSeconds).setEase(gf::Ease::InBack).setUpdate(true).onComplete([self] {
    gf::Engine::get().time().timeScale = 1;
    if (!self) return;
    self->closing_ = false;
    self->gameObject()->setActive(false);
  });
}

void PausePanelControl::OnSceneLoaded(gf::Scene& scene, int) {
  if (scene.buildIndex() != 0) return;
  if (GameCanvasControl::Instance) GameCanvasControl::Instance->ShowHomePanel();
  gf::Transform& t = gameObject()->transform();
  gf::Tweens::killTarget(&t);
  t.setLocalScale({0, 0, 1});
  gameObject()->setActive(false);
}

}  // namespace glassfall
