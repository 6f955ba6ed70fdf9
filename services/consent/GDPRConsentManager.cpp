#include "services/consent/GDPRConsentManager.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Routine.h"
#include "services/AttributionReporter.h"
#include "services/consent/UserConsentManager.h"

namespace glassfall {

namespace {
gf::Routine coverForAMoment(gf::Ref<GDPRConsentManager> self, gf::Ref<gf::GameObject> cover) {
  co_await gf::secondsRealtime(1.0);
  if (self && cover) cover->setActive(false);
}

gf::Routine verifyAfterAMoment(gf::Ref<GDPRConsentManager> self) {
  co_await gf::secondsRealtime(0.4);
  if (!self) co_return;
  UserConsentManager::Instance().HandleGdpr([self] {
    if (!self) return;
    GDPRConsentManager::OnGDPRVerified.emit(UserConsentManager::Instance().HasUserConsent());
    if (AttributionReporter::Instance) AttributionReporter::Instance->Initialize();
    self->settledNow();
  });
}
}  // namespace

void GDPRConsentManager::awake() {
  Singleton<GDPRConsentManager>::awake();
  if (instance.get() == this) gf::dontDestroyOnLoad(gameObject());
}

void GDPRConsentManager::onEnable() {
  showCover(true);
  startRoutine(coverForAMoment(gf::Ref<GDPRConsentManager>(this), tempImage));
}

void GDPRConsentManager::VerifyGDPRConsent() {
  if (verifying_ || settled_) return;  // asked once per run
  verifying_ = true;
  showCover(true);
  startRoutine(verifyAfterAMoment(gf::Ref<GDPRConsentManager>(this)));
}

void GDPRConsentManager::settledNow() {
  settled_ = true;
  verifying_ = false;
  showCover(false);
}

void GDPRConsentManager::showCover(bool on) {
  if (tempImage) tempImage->setActive(on);
}

}  // namespace glassfall
