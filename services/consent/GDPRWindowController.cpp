#include "services/consent/GDPRWindowController.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/popup/WebViewHandler.h"

namespace glassfall {

namespace {
void fit(gf::Text* t, float maxSize) {
  if (!t) return;
  t->resizeTextForBestFit = true;
  t->resizeTextMaxSize = maxSize;
  t->resizeTextMinSize = std::min(t->resizeTextMinSize, maxSize);
}
}  // namespace

void GDPRWindowController::Initialize(std::function<void()> onAccept, const std::string& headerText,
                                      const std::string& mainText, const std::string& termsButton,
                                      const std::string& privacyButton, const std::string& linkTerms,
                                      const std::string& linkPrivacy, const std::string& accept, bool isHindi,
                                      bool goesOverflow, bool isThai, const std::string& companyName,
                                      const std::string& companyLogo, const std::string& iso) {
  (void)companyName;  // already in the main text
  if (logoImage && !companyLogo.empty()) logoImage->sprite = companyLogo;
  gf::Text* labels[] = {_headerText.get(), _gdprText.get(), _termsText.get(), _privacyText.get(), _acceptText.get()};
  const std::string& face = isHindi ? hindiFontChankaya : isThai ? thaiFont : defaultFont;
  for (gf::Text* t : labels)
    if (t) t->font = face;
  if (isThai) {
    fit(_headerText.get(), 80);
    if (_gdprText) fit(_gdprText.get(), _gdprText->fontSize);
    fit(_acceptText.get(), 80);
    for (gf::Text* t : {_termsText.get(), _privacyText.get()})
      if (t) {
        t->resizeTextForBestFit = false;
        t->fontSize = 30;  // one line: Thai puts no space between these words
      }
  }
  // Right-to-left texts keep wrapping (the text engine breaks and shapes their lines) and start at
  // the right edge.
  rightToLeft_ = goesOverflow;
  if (_gdprText && goesOverflow) _gdprText->alignment = gf::Text::Anchor::UpperRight;

  if (_headerText) _headerText->text = headerText;
  if (_gdprText) _gdprText->text = mainText;
  if (_termsText) _termsText->text = termsButton;
  if (_privacyText) _privacyText->text = privacyButton;
  if (_acceptText) _acceptText->text = accept;
  if (_acceptButton) _acceptButton->onClick.addListener(onAccept);
  if (_privacyButton)
    _privacyButton->onClick.addListener([linkPrivacy] { WebViewHandler::Instance()->openURL(linkPrivacy); });
  if (_termsButton) _termsButton->onClick.addListener([linkTerms] { WebViewHandler::Instance()->openURL(linkTerms); });
  matchLinkSizes();
  // Right to left, the terms come first from the right.
  if (goesOverflow && _termsButton && _privacyButton) {
    auto* terms = dynamic_cast<gf::RectTransform*>(&_termsButton->gameObject()->transform());
    auto* privacy = dynamic_cast<gf::RectTransform*>(&_privacyButton->gameObject()->transform());
    if (terms && privacy && terms->anchoredPosition().x < privacy->anchoredPosition().x) {
      const gf::Vec2 left = terms->anchoredPosition();
      terms->setAnchoredPosition(privacy->anchoredPosition());
      privacy->setAnchoredPosition(left);
    }
  }
  // The code stays readable for tools and tests; the label is never shown, in any build.
  if (isoIosText) {
    isoIosText->text = iso;
    isoIosText->gameObject()->setActive(false);
  }
}

void GDPRWindowController::matchLinkSizes() {
  // The two links side by side read as a pair: both at the size the longer one needs.
  gf::Text* links[] = {_termsText.get(), _privacyText.get()};
  if (!links[0] || !links[1] || !links[0]->resizeTextForBestFit || !links[1]->resizeTextForBestFit) return;
  const float size = std::min(links[0]->resolvedFontSize(), links[1]->resolvedFontSize());
  for (gf::Text* t : links) {
    t->resizeTextForBestFit = false;
    t->fontSize = size;
  }
}

void GDPRWindowController::AddOnClickListener(std::function<void()> onConfirmed) {
  if (_acceptButton) _acceptButton->onClick.addListener(std::move(onConfirmed));
}

}  // namespace glassfall
