#include "screens/home/LevelSetPanelControl.h"

#include <algorithm>

#include "core/ThemeManager.h"
#include "engine/core/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "screens/home/LevelPictures.h"

namespace glassfall {

// The theme manager is cloned after the canvas is built, so the backgrounds join its screen
// images once it exists.
void LevelSetPanelControl::update() {
  if (Content) {
    bool covered = (LevelPanel && LevelPanel->activeInHierarchy()) ||
                   (AllLevelsPanel && AllLevelsPanel->activeInHierarchy());
    if (Content->activeSelf() == covered) Content->setActive(!covered);
  }
  ThemeManager* themes = ThemeManager::Instance.get();
  if (!themes) return;
  auto& images = themes->UIBGImages;
  for (const auto& background : BackgroundImages) {
    if (!background) continue;
    bool known = std::any_of(images.begin(), images.end(),
                             [&](const gf::Ref<gf::GameObject>& g) { return g.get() == background.get(); });
    if (!known) images.push_back(background);
  }
}

const gf::Sprite* LevelSetPanelControl::picture(int set) {
  if (set < 0 || set >= int(LevelSS.size())) return nullptr;
  if (!LevelSS[set]) {
    if (tried_.size() < LevelSS.size()) tried_.resize(LevelSS.size(), false);
    if (tried_[set]) return nullptr;
    tried_[set] = true;
    LevelSS[set] = LevelPictures::setPicture(set);
  }
  return LevelSS[set] ? &*LevelSS[set] : nullptr;
}

bool LevelSetPanelControl::inView(const gf::RectTransform& card) {
  gf::Engine& engine = gf::Engine::get();
  gf::RectTransform* view = Grid ? static_cast<gf::RectTransform*>(Grid->transform()) : nullptr;
  // Cards just enabled stand where the last layout left them (or nowhere): lay the grid out
  // first, once a frame.
  if (Grid && Grid->content && laidOutFrame_ != gf::Time::frameCount()) {
    laidOutFrame_ = gf::Time::frameCount();
    gf::LayoutRebuilder::rebuild(*Grid->content);
  }
  gf::Rect r = card.worldRect();
  if (r.w <= 0 || r.h <= 0) return false;
  gf::Rect shown = view ? view->worldRect() : gf::Rect{0, 0, float(engine.screenWidth()), float(engine.screenHeight())};
  return r.overlaps(shown);
}

int LevelSetPanelControl::cardCount(int shippedSets, int totalSets) {
  return std::min(totalSets, std::max(8, shippedSets + (shippedSets % 2 == 0 ? 2 : 3)));
}

}  // namespace glassfall
