#include "services/consent/UserConsentManager.h"

#include <cstdio>
#include <memory>

#include "canvas/EscapeKeyControl.h"
#include "canvas/GameCanvasControl.h"
#include "core/GameLanguage.h"
#include "core/PrefKeys.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "platform/DeviceInfo.h"
#include "services/ServiceRun.h"
#include "services/consent/GDPRWindowController.h"

namespace glassfall {

namespace {
std::unique_ptr<UserConsentManager>& slot() {
  static std::unique_ptr<UserConsentManager> s;
  return s;
}
}  // namespace

UserConsentManager& UserConsentManager::Instance() {
  if (!slot()) slot().reset(new UserConsentManager());
  return *slot();
}

void UserConsentManager::resetInstance() { slot().reset(); }

UserConsentManager::UserConsentManager()
    : _userConsentSettings(UserConsentSettings::load(GDPRSettingsFileName)),
      _userConsentLocalization(UserConsentLocalization::load(GDPRLocalizationFileName)) {
  _noAnsweredBefore = !Keys::cons.exists();
  if (_noAnsweredBefore && !serviceRun().askConsent) {
    _noAnsweredBefore = false;  // a tool's or a test's run: counted as accepted, nothing stored
    assumed_ = true;
  }
  selectLanguage();
  GF_LOG("[User Consent Manager] 3.1 version initialized!\nGDPR answer was received: %s.",
         _noAnsweredBefore ? "false" : "true");
}

void UserConsentManager::selectLanguage() {
  // The window speaks the game's language: the player's choice once made, else the locale.
  const std::string code = Keys::Language.exists() ? GameLanguage::chosen() : DeviceInfo::localeCode();
  GF_LOG("[User Consent Manager] Lang ISO %s", code.c_str());
  _userConsentLocalization.selectLanguage(code);
}

GDPRWindowController* UserConsentManager::window() const { return window_.get(); }

void UserConsentManager::HandleGdpr(std::function<void()> onConfirmed) {
  _hasUserConsent = assumed_ || Keys::cons.get() > 0;
  if (_noAnsweredBefore)
    ShowGdprScreen(std::move(onConfirmed), false);
  else if (onConfirmed)
    onConfirmed();
}

void UserConsentManager::ShowGdprWithoutConsent() { ShowGdprScreen(nullptr, true); }

void UserConsentManager::RemoveConsent() {
  Keys::cons.set(-1);
  gf::Prefs::save();
  _hasUserConsent = false;
}

void UserConsentManager::SetConsent() {
  Keys::cons.set(1);
  gf::Prefs::save();
  _hasUserConsent = true;
  _noAnsweredBefore = false;
}

void UserConsentManager::ShowGdprScreen(std::function<void()> onConfirmed, bool ignoreConsent) {
  if (window_) return;  // one window at a time: a second ask while it is open waits for that answer
  if (!_userConsentSettings.popupTemplate) {
    std::fprintf(stderr, "glassfall: no consent window in this scene; the question stays open\n");
    return;
  }
  gf::Transform* parent = GameCanvasControl::Instance ? &GameCanvasControl::Instance->gameObject()->transform()
                                                      : nullptr;
  gf::GameObject* root = gf::instantiate(_userConsentSettings.popupTemplate, parent);
  auto* controller = root ? root->getComponent<GDPRWindowController>() : nullptr;
  if (!controller) return;
  window_ = controller;
  selectLanguage();  // the player may have chosen another language since the start
  const UserConsentLocalization& l = _userConsentLocalization;
  const UserConsentLanguage& language = l.current();
  gf::Ref<gf::GameObject> windowObject(root);
  controller->Initialize(
      [this, ignoreConsent, windowObject] {
        if (!ignoreConsent) SetConsent();
        if (windowObject) gf::destroy(windowObject.get());
        window_ = nullptr;
      },
      l.header(), l.description(_userConsentSettings.companyName), l.termsText(), l.privacyText(),
      _userConsentSettings.termsLink, _userConsentSettings.privacyLink, l.acceptText(), language.isHindi(),
      language.isArabic() || language.isHebrew(), language.isThai(), _userConsentSettings.companyName,
      _userConsentSettings.companyLogo, language.languageIso);
  if (onConfirmed) controller->AddOnClickListener(std::move(onConfirmed));
  // Keys reach the window, not what lies under it: Enter accepts; Escape closes only the reading
  // copy (the question itself wants its answer).
  if (EscapeKeyControl* keys = EscapeKeyControl::Instance.get(); keys && controller->_acceptButton) {
    gf::GameObject* accept = controller->_acceptButton->gameObject();
    keys->addMainButton(root, accept);
    if (ignoreConsent) keys->addStep(root, accept);
  }
}

}  // namespace glassfall
