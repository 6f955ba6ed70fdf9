// The pause panel: a card titled PAUSED over the dimmed level, with a close cross on its corner,
// the music and sound switches, a big CONTINUE and a row of LEVELS and HOME. The whole panel
// scales in from 0 when the gameplay panel's pause button opens it.
#include <algorithm>

#include "canvas/EscapeKeyControl.h"
#include "canvas/GameCanvasControl.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "scenes/PanelBuilders.h"
#include "scenes/panels/PanelLayout.h"
#include "screens/settings/PausePanelControl.h"

namespace glassfall {

namespace {

using gf::GameObject;
using namespace PanelLayout;

// Three by three small tiles: the level-selection glyph.
void gridGlyph(GameObject* on, gf::Vec2 pos, float size) {
  GameObject* grid = element("Icon", &on->transform(), {.pos = pos, .size = {size, size}});
  float cell = size / 3;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      GameObject* tile =
          element("Tile", &grid->transform(),
                  {.anchor = {0, 1}, .pos = {c * cell + 3, -(r * cell) - 3}, .size = {cell - 6, cell - 6}});
      box(tile, gf::Color::white(), 6)->raycastTarget = false;
    }
}

// The level selection opens over the paused level, so it must be drawn above this panel: the
// panel goes just below whichever of its two panels comes first.
void placeBelowLevelSelection(GameObject* root, GameCanvasControl* canvas) {
  const auto& siblings = root->transform().parent()->children();
  size_t lowest = siblings.size();
  for (const auto& panel : {canvas->LevelSetPanel, canvas->LevelPanel}) {
    if (!panel || panel->transform().parent() != root->transform().parent()) continue;
    for (size_t i = 0; i < siblings.size(); ++i)
      if (siblings[i] == &panel->transform()) lowest = std::min(lowest, i);
  }
  if (lowest < siblings.size()) root->transform().setSiblingIndex(lowest);
}

}  // namespace

void buildPausePanel(PanelContext& c) {
  GameObject* root = fill("PausePanel", c.canvas);
  root->setActive(false);
  root->transform().setLocalScale({0, 0, 1});  // the pause button scales it in
  auto* control = root->addComponent<PausePanelControl>();
  gf::Transform* r = &root->transform();

  dim(r, 0.55f);
  GameObject* panelCard = card("PauseCard", r, {0, 40}, {880, 920}, "PAUSED", kPurple);
  gf::Transform* k = &panelCard->transform();

  GameObject* close = button("PauseCloseButton", k, {405, 435}, {130, 130}, kPink);
  icon(close, "UI/icon_close", {0, 2}, 72);

  GameObject* music = switchButton("PauseMusicButton", k, {-150, 170}, kBlue, "UI/icon_music", "Music");
  GameObject* sound = switchButton("PauseSoundButton", k, {150, 170}, kBlue, "UI/icon_sound", "Sound");
  // Never shown: the panel hides it when it opens, and the stored setting keeps applying.
  GameObject* vibration = switchButton("PauseVibrationButton", k, {0, 170}, kBlue, "UI/icon_vibration", "Vibration");

  GameObject* resume = button("PauseContinueButton", k, {0, -100}, {600, 170}, kGreen);
  caption(resume, "CONTINUE", 72, {-40, 0}, 464);
  icon(resume, "UI/icon_play", {215, 0}, 84);

  GameObject* levels = button("PauseLevelButton", k, {-160, -300}, {300, 150}, kOrange);
  gridGlyph(levels, {-104, 0}, 56);
  caption(levels, "LEVELS", 44, {40, 0});
  GameObject* home = button("PauseHomeButton", k, {160, -300}, {300, 150}, kOrange);
  icon(home, "UI/icon_home", {-90, 2}, 76);
  caption(home, "HOME", 46, {30, 0});

  control->CloseButton = close;
  control->ContinueButton = resume;
  control->MusicButton = music;
  control->SoundButton = sound;
  control->vibrationButton = vibration;
  control->LevelButton = levels;
  control->HomeButton = home;

  gf::Ref<PausePanelControl> p(control);
  onClick(close, [p] {
    if (p) p->OnCloseButtonPressed();
  });
  onClick(resume, [p] {
    if (p) p->OnContinueButtonPressed();
  });
  onClick(music, [p] {
    if (p) p->OnMusicButtonPressed();
  });
  onClick(sound, [p] {
    if (p) p->OnSoundButtonPressed();
  });
  onClick(vibration, [p] {
    if (p) p->OnvibrationButtonPressed();
  });
  onClick(levels, [p] {
    if (p) p->OnLevelButtonPressed();
  });
  onClick(home, [p] {
    if (p) p->OnHomeButtonPressed();
  });

  c.control->pausePanel = root;
  placeBelowLevelSelection(root, c.control);
  EscapeKeyControl::on(c.canvas->gameObject())->addStep(root, resume);
}

}  // namespace glassfall
