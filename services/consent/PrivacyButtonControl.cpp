#include "services/consent/PrivacyButtonControl.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "services/consent/UserConsentManager.h"

namespace glassfall {

void PrivacyButtonControl::onEnable() {
  if (!btnManageGDPRConsent) return;
  btnManageGDPRConsent->gameObject()->setActive(true);
  if (listener_ < 0)
    listener_ = btnManageGDPRConsent->onClick.addListener(
        this, [] { UserConsentManager::Instance().ShowGdprWithoutConsent(); });
}

void PrivacyButtonControl::onDisable() {
  if (btnManageGDPRConsent && listener_ >= 0) btnManageGDPRConsent->onClick.removeListener(listener_);
  listener_ = -1;
}

}  // namespace glassfall
