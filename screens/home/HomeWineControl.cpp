#include "screens/home/HomeWineControl.h"

#include "core/PrefKeys.h"
#include "core/ThemeManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

namespace glassfall {

void HomeWineControl::apply() {
  auto* glass = getComponent<gf::Image>();
  if (!glass) return;
  glass->sprite = SpecialGlassSprite;
  gf::GameObject* wine = Wine.get();
  if (Ornament) Ornament->setActive(true);
  ThemeManager* themes = ThemeManager::Instance.get();
  if (!themes) return;
  int colour = Keys::WineGlassColor.get();
  glass->color = themes->glassColour(colour);
  if (wine)
    if (auto* liquid = wine->getComponent<gf::Image>()) liquid->color = themes->wineColour(colour);
}

}  // namespace glassfall
