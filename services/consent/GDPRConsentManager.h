#pragma once
// The game's side of the consent flow. VerifyGDPRConsent (the SDK manager calls it at start) asks
// the consent library to settle the question and then announces the answer once per run on
// OnGDPRVerified, starts the attribution service whatever the answer, and lifts the cover
// (tempImage) shown while the question is open.
#include "core/Singleton.h"
#include "engine/core/Signal.h"

namespace glassfall {

class GDPRConsentManager : public Singleton<GDPRConsentManager> {
 public:
  // Raised once per run when consent is settled, with the consent value.
  static inline gf::Signal<bool> OnGDPRVerified;
  gf::Ref<gf::GameObject> tempImage;

  void awake() override;
  void onEnable() override;
  void VerifyGDPRConsent();

  // The question was settled this run (the event has been raised).
  bool settled() const { return settled_; }
  bool verifying() const { return verifying_; }
  void settledNow();  // the library's answer arrived

 private:
  void showCover(bool on);
  bool settled_ = false, verifying_ = false;
};

}  // namespace glassfall
