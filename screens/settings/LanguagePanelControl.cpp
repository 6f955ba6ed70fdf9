#include "screens/settings/LanguagePanelControl.h"

#include "canvas/GameCanvasControl.h"
#include "core/GameLanguage.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Translations.h"
#include "engine/ui/PopIn.h"

namespace glassfall {

void LanguagePanelControl::onEnable() { gf::popIn(Card.get()); }

void LanguagePanelControl::OnLanguageButtonPressed(gf::GameObject* button, const std::string& code) {
  gf::Ref<LanguagePanelControl> self(this);
  GameCanvasControl::AnimateButtonAndDecide(button, [self, code] {
    if (!self) return;
    if (code == gf::Translations::current().language || !GameLanguage::choose(code)) {
      self->gameObject()->setActive(false);
      return;
    }
    GameCanvasControl::RebuildScreens("SettingsPanel");
  });
}

void LanguagePanelControl::OnCloseButtonPressed() {
  gf::Ref<LanguagePanelControl> self(this);
  GameCanvasControl::AnimateButtonAndDecide(CloseButton.get(), [self] {
    if (self) self->gameObject()->setActive(false);
  });
}

}  // namespace glassfall
