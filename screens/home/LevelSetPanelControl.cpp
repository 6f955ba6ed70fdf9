#include "screens/home/LevelSetPanelControl.h"

#include <algorithm>

#include "core/ThemeManager.h"

namespace glassfall {

// The theme manager is cloned after the canvas is built, so the backgrounds join its screen
// images once it exists.
void LevelSetPanelControl::update() {
  if (Content) {
    bool covered = LevelPanel && LevelPanel->activeInHierarchy();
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

}  // namespace glassfall
