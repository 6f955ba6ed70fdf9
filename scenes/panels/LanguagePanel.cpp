// The language list over the settings: a card titled in the current language, a button per
// language named in that language (the current one green), and a close cross.
#include "canvas/EscapeKeyControl.h"
#include "core/GameLanguage.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Translations.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/PanelBuilders.h"
#include "scenes/panels/PanelLayout.h"
#include "screens/settings/LanguagePanelControl.h"

namespace glassfall {

namespace {

using gf::GameObject;
using namespace PanelLayout;

constexpr int kColumns = 3;
}  // namespace

void buildLanguagePanel(PanelContext& c) {
  GameObject* root = fill("LanguagePanel", c.canvas);
  root->setActive(false);  // opened by the settings' language button, which finds it by name
  auto* control = root->addComponent<LanguagePanelControl>();
  gf::Transform* r = &root->transform();
  dim(r, 0.55f);

  const auto& languages = GameLanguage::available();
  const int rows = (static_cast<int>(languages.size()) + kColumns - 1) / kColumns;
  const float height = 220 + rows * 140.0f;
  GameObject* panelCard = card("LanguageCard", r, {0, 40}, {900, height}, "LANGUAGE", kBlue);
  gf::Transform* k = &panelCard->transform();
  GameObject* close = button("LanguageCloseButton", k, {415, height / 2 - 25}, {130, 130}, kPink);
  icon(close, "UI/icon_close", {0, 2}, 72);

  gf::Ref<LanguagePanelControl> self(control);
  const std::string& current = gf::Translations::current().language;
  for (int i = 0; i < static_cast<int>(languages.size()); ++i) {
    const LanguageChoice& l = languages[size_t(i)];
    const float x = (i % kColumns - 1) * 275.0f, y = height / 2 - 190 - (i / kColumns) * 140.0f;
    GameObject* b = button("Language_" + l.code, k, {x, y}, {255, 115}, l.code == current ? kGreen : kPurple);
    gf::Text* name = caption(b, "", 44, {}, 225);
    name->text = l.name;                                            // each language in its own words, never looked up
    name->horizontalOverflow = gf::Text::HorizontalOverflow::Wrap;  // "Bahasa Indonesia" takes two lines
    onClick(b, [self, b, code = l.code] {
      if (self) self->OnLanguageButtonPressed(b, code);
    });
  }
  control->Card = panelCard;
  control->CloseButton = close;
  onClick(close, [self] {
    if (self) self->OnCloseButtonPressed();
  });
  EscapeKeyControl::on(c.canvas->gameObject())->addStep(root, close);
}

}  // namespace glassfall
