// The privacy-consent window (the consent library's window template) and the cover shown while
// the consent question is being settled at start. The window: the company's logo, the header, the
// main text, the terms and privacy links side by side (the terms first in reading order), ACCEPT.
#include "canvas/EscapeKeyControl.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/PanelBuilders.h"
#include "scenes/panels/PanelLayout.h"
#include "services/consent/GDPRConsentManager.h"
#include "services/consent/GDPRWindowController.h"
#include "services/consent/UserConsentSettings.h"

namespace glassfall {

namespace {

using gf::Color;
using gf::GameObject;
using namespace PanelLayout;

gf::Text* wrapped(GameObject* go, float size, Color color, bool bold) {
  gf::Text* t = label(go, "", size, color);
  t->horizontalOverflow = gf::Text::HorizontalOverflow::Wrap;
  t->bold = bold;
  t->lineSpacing = 1.12f;
  return t;
}

// A link: an underlined blue text on a pale pill, two lines at most.
GameObject* link(const std::string& name, gf::Transform* parent, gf::Vec2 pos, gf::Text*& text) {
  GameObject* go = element(name, parent, {.pos = pos, .size = {400, 130}});
  box(go, Color::fromHex("#eaf2ff"), 40);
  go->addComponent<gf::Button>();
  GameObject* caption = fill("Label", &go->transform());
  static_cast<gf::RectTransform&>(caption->transform()).setOffsets({16, 8}, {-16, -8});
  text = wrapped(caption, 40, kBlue.rim, true);
  text->resizeTextForBestFit = true;
  text->resizeTextMinSize = 24;
  text->resizeTextMaxSize = 40;
  return go;
}

GameObject* buildWindow() {
  GameObject* root = GameObject::createWith<gf::RectTransform>("GDPRWindow");
  static_cast<gf::RectTransform&>(root->transform()).stretchToParent();
  auto* window = root->addComponent<GDPRWindowController>();
  gf::Transform* r = &root->transform();
  dim(r, 0.72f);

  GameObject* panel = element("GDPRCard", r, {.size = {940, 1480}});
  box(panel, kCream, 70, Color::fromHex("#efe3ff"));
  shadow(panel, {0, -18}, kShade);
  gf::Transform* k = &panel->transform();

  GameObject* badge =
      element("LogoBadge", k, {.anchor = {0.5f, 1}, .pos = {0, -150}, .size = {230, 230}, .pivot = {0.5f, 0.5f}});
  box(badge, kPurple.top, 115, Color{0.75f, 0.7f, 0.85f, 1})->raycastTarget = false;
  shadow(badge, {0, -10}, kPurple.rim);
  GameObject* logo = element("Logo", &badge->transform(), {.size = {110, 220}});
  gf::Image* logoImage = picture(logo, "Glass/wine_glass");

  // Clear of the badge (its lowest point 265 below the card's top) with two lines of title.
  GameObject* header =
      element("Header", k, {.anchor = {0.5f, 1}, .pos = {0, -355}, .size = {840, 150}, .pivot = {0.5f, 0.5f}});
  gf::Text* headerText = wrapped(header, 66, kInk, true);
  headerText->resizeTextForBestFit = true;
  headerText->resizeTextMinSize = 36;
  headerText->resizeTextMaxSize = 66;

  GameObject* body = element("MainText", k, {.size = {840, 590}});
  gf::Text* mainText = wrapped(body, 44, kInk, false);
  mainText->alignment = gf::Text::Anchor::UpperCenter;
  mainText->resizeTextForBestFit = true;
  mainText->resizeTextMinSize = 26;
  mainText->resizeTextMaxSize = 44;

  gf::Text* termsText = nullptr;
  gf::Text* privacyText = nullptr;
  GameObject* terms = link("GDPRTermsButton", k, {-210, -370}, termsText);
  GameObject* privacy = link("GDPRPrivacyButton", k, {210, -370}, privacyText);

  GameObject* accept = button("GDPRAcceptButton", k, {0, -570}, {560, 170}, kGreen);
  gf::Text* acceptText = caption(accept, "", 72);
  acceptText->resizeTextForBestFit = true;
  acceptText->resizeTextMinSize = 36;
  acceptText->resizeTextMaxSize = 72;
  static_cast<gf::RectTransform&>(acceptText->gameObject()->transform()).setOffsets({30, 10}, {-30, -10});

  // The language's code, for whoever inspects the window; a player reads no codes.
  GameObject* iso = element("IsoText", k, {.anchor = {1, 0}, .pos = {-60, 40}, .size = {200, 50}});
  gf::Text* isoText = label(iso, "", 30, kGrey.rim);
  iso->setActive(false);

  window->_headerText = headerText;
  window->_gdprText = mainText;
  window->_termsText = termsText;
  window->_privacyText = privacyText;
  window->_acceptText = acceptText;
  window->_acceptButton = accept->getComponent<gf::Button>();
  window->_termsButton = terms->getComponent<gf::Button>();
  window->_privacyButton = privacy->getComponent<gf::Button>();
  window->logoImage = logoImage;
  window->isoIosText = isoText;
  return root;
}

}  // namespace

// The cover: the sky with the game's name, over every screen while the question is settled.
void buildConsentCover(PanelContext& c) {
  GameObject* cover = fill("ConsentCover", c.canvas);
  box(cover, Color::fromHex("#8fd3f5"), 0, Color{0.8f, 0.85f, 1, 1});
  GameObject* name = element("CoverTitle", &cover->transform(), {.pos = {0, 120}, .size = {940, 240}});
  label(name, "", 170, Color::white())->text = kGameName;
  shadow(name, {6, 6}, Color::fromHex("#e0456a"), true);
  cover->setActive(false);
  // Over every screen until the question is settled: nothing under it hears the keys.
  EscapeKeyControl::on(c.canvas->gameObject())->ownsKeys(cover);

  UserConsentSettings::registerPopupTemplate({"GDPRWindow", buildWindow});
  // The manager lives for the run: the start scene built again (going home) adds no second one.
  if (GameObject::findObjectOfType<GDPRConsentManager>()) return;
  GameObject* managerObject = GameObject::create("GDPRConsentManager");
  managerObject->setActive(false);  // enabled once its cover is wired, so its first hook sees it
  managerObject->addComponent<GDPRConsentManager>()->tempImage = cover;
  managerObject->setActive(true);
}

}  // namespace glassfall
