// The general pop-up, over everything: the message box (ribbon title, wrapped body, one button)
// and the review prompt (five stars, RATE, LATER and NO THANKS). Also wires the canvas's notice
// and review hooks to it, and puts the Escape key's steps for the level selection and the pop-up.
#include "canvas/EscapeKeyControl.h"
#include "canvas/GameCanvasControl.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/PanelBuilders.h"
#include "scenes/panels/PanelLayout.h"
#include "services/popup/AndriodPopUpPanel.h"

namespace glassfall {

namespace {

using gf::Color;
using gf::GameObject;
using namespace PanelLayout;

// Every pop-up button runs the canvas's animated press first, then its method.
template <class F>
void onPress(GameObject* go, F fn) {
  gf::Ref<GameObject> self(go);
  onClick(go, [self, fn] {
    if (self) GameCanvasControl::AnimateButtonAndDecide(self.get(), fn);
  });
}

gf::Text* titleOf(GameObject* panelCard) { return panelCard->getComponentInChildren<gf::Text>(true); }

}  // namespace

void buildPopUpPanel(PanelContext& c) {
  GameObject* root = fill("PopUpPanel", c.canvas);
  root->setActive(false);
  auto* popup = root->addComponent<AndriodPopUpPanel>();
  gf::Transform* r = &root->transform();
  dim(r, 0.6f);

  // The message box.
  GameObject* message = card("NormalPopUpPanel", r, {0, 40}, {860, 720}, "NOTICE", kPink);
  gf::Transform* m = &message->transform();
  GameObject* body = element("BodyText", m, {.pos = {0, 50}, .size = {700, 330}});
  gf::Text* bodyText = label(body, "", 52, kInk);
  bodyText->horizontalOverflow = gf::Text::HorizontalOverflow::Wrap;
  bodyText->lineSpacing = 1.15f;
  bodyText->bold = false;
  // A long web address written out shrinks the body rather than running past the card.
  bodyText->resizeTextForBestFit = true;
  bodyText->resizeTextMinSize = 30;
  bodyText->resizeTextMaxSize = 52;
  GameObject* action = button("PopUpActionButton", m, {0, -230}, {420, 150}, kGreen);
  gf::Text* actionText = caption(action, "Ok", 68);
  message->setActive(false);

  // The review prompt.
  GameObject* review = card("ReviewPopUpPanel", r, {0, 40}, {880, 1060}, "RATE US", kYellow);
  gf::Transform* v = &review->transform();
  GameObject* stars = element("Stars", v, {.pos = {0, 300}, .size = {700, 150}});
  for (int i = 0; i < 5; ++i) {
    float lift = (i == 2) ? 24.0f : (i == 1 || i == 3) ? 10.0f : 0.0f;
    float size = (i == 2) ? 150.0f : 124.0f;
    GameObject* star = element("Star", &stars->transform(), {.pos = {(i - 2) * 132.0f, lift}, .size = {size, size}});
    picture(star, "UI/star");
    star->transform().setLocalRotation((2 - i) * 8.0f);
  }
  GameObject* ask = element("ReviewText", v, {.pos = {0, 90}, .size = {720, 220}});
  gf::Text* askText = label(ask, "Enjoying Glassfall?\nA five-star rating helps us make more levels!", 48, kInk);
  askText->horizontalOverflow = gf::Text::HorizontalOverflow::Wrap;
  askText->lineSpacing = 1.15f;
  GameObject* rate = button("ReviewRateButton", v, {0, -120}, {560, 160}, kGreen);
  caption(rate, "RATE", 72);
  GameObject* later = button("ReviewLaterButton", v, {0, -310}, {400, 120}, kBlue);
  caption(later, "LATER", 50);
  GameObject* noThanks = element("ReviewNoThanksButton", v, {.pos = {0, -450}, .size = {400, 80}});
  box(noThanks, Color::clear(), 0);
  noThanks->addComponent<gf::Button>();
  label(fill("Label", &noThanks->transform()), "No Thanks", 44, kGrey.rim);
  review->setActive(false);

  popup->NormalPopUpPanel = message;
  popup->ReviewPopUpPanel = review;
  // Titles vary in length ("COMPLETE LEVELS"): one line, shrunk to fit the ribbon.
  gf::Text* titleText = titleOf(message);
  titleText->resizeTextForBestFit = true;
  titleText->resizeTextMinSize = 36;
  titleText->resizeTextMaxSize = 80;
  titleText->horizontalOverflow = gf::Text::HorizontalOverflow::Overflow;
  static_cast<gf::RectTransform&>(titleText->gameObject()->transform()).setOffsets({40, 10}, {-40, -10});
  popup->TitleText = titleText;
  popup->BodyText = bodyText;
  popup->ButtonText = actionText;

  gf::Ref<AndriodPopUpPanel> p(popup);
  onPress(action, [p] {
    if (p) p->OnActioinButtonPressed();
  });
  onPress(rate, [p] {
    if (p) p->RateButtonPressed();
  });
  onPress(later, [p] {
    if (p) p->LaterButtonPressed();
  });
  onPress(noThanks, [p] {
    if (p) p->NoThanksButtonPressed();
  });

  GameCanvasControl* canvas = c.control;
  canvas->AndriodPopUp = root;
  canvas->showMessage = [p](const std::string& title, const std::string& text, const std::string& button) {
    if (p) p->OpenPanel(title, text, button, false);
  };
  canvas->showReview = [p] {
    if (p) p->OpenPanel("", "", "", true);
  };

  // Escape: the pop-up's faces (the review prompt's answer is put off, never given), then the
  // level selection's Back and Home, which are canvas buttons.
  EscapeKeyControl* escape = EscapeKeyControl::on(c.canvas->gameObject());
  escape->addStep(review, later);
  escape->addStep(message, action);
  escape->addStep(canvas->LevelPanel.get(), canvas->BackButtonLevelSelect.get());
  escape->addStep(canvas->LevelSetPanel.get(), canvas->HomeButtonLevelSelect.get());
}

}  // namespace glassfall
