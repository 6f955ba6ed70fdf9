#include "services/popup/AndriodPopUpPanel.h"

#include <algorithm>
#include <cctype>

#include "core/PrefKeys.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Translations.h"
#include "engine/ui/PopIn.h"
#include "engine/ui/Text.h"
#include "services/popup/LinkSettings.h"
#include "services/popup/WebViewHandler.h"

namespace glassfall {

namespace {
void setActive(const gf::Ref<gf::GameObject>& go, bool on) {
  if (go) go->setActive(on);
}
bool shown(const gf::Ref<gf::GameObject>& go) { return go && go->activeSelf(); }
std::string upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  return s;
}
}  // namespace

void AndriodPopUpPanel::OpenPanel(const std::string& title, const std::string& body, const std::string& button,
                                  bool review) {
  gf::GameObject* face = nullptr;
  if (!review) {
    // Callers pass the game's English; the title is looked up as it shows, in capitals.
    if (TitleText) TitleText->text = gf::tr(upper(title));
    if (BodyText) BodyText->text = gf::tr(body);
    if (ButtonText) ButtonText->text = gf::tr(button);
    setActive(NormalPopUpPanel, true);
    face = NormalPopUpPanel.get();
  } else {
    setActive(ReviewPopUpPanel, true);
    face = ReviewPopUpPanel.get();
  }
  gameObject()->setActive(true);
  gf::popIn(face, 0.7f);  // on unscaled time: notices also appear while the game is paused
}

void AndriodPopUpPanel::OnActioinButtonPressed() { hidePanel(); }

// The store app's page, or the same page on the web where nothing handles the store's scheme
// (a desktop). The answer counts only when a page opened: otherwise the prompt may come again.
void AndriodPopUpPanel::RateButtonPressed() {
  WebViewHandler* web = WebViewHandler::Instance();
  hidePanel();  // first: the notice that nothing opened it is the same pop-up's other face
  if (web->openOrSay({LinkSettings::storePage(), LinkSettings::storeWebPage()})) Keys::AndroiodReviewGiven.set(1);
}

void AndriodPopUpPanel::NoThanksButtonPressed() {
  Keys::AndroiodReviewGiven.set(1);
  hidePanel();
}

void AndriodPopUpPanel::LaterButtonPressed() { hidePanel(); }

void AndriodPopUpPanel::hidePanel() {
  setActive(NormalPopUpPanel, false);
  setActive(ReviewPopUpPanel, false);
  gameObject()->setActive(false);
}

void AndriodPopUpPanel::onDisable() {
  // However the panel goes away, both faces go with it.
  setActive(NormalPopUpPanel, false);
  setActive(ReviewPopUpPanel, false);
}

bool AndriodPopUpPanel::isOpen() const { return gameObject()->activeInHierarchy(); }
bool AndriodPopUpPanel::reviewShowing() const { return isOpen() && shown(ReviewPopUpPanel); }
bool AndriodPopUpPanel::messageShowing() const { return isOpen() && shown(NormalPopUpPanel); }

}  // namespace glassfall
