#include "services/consent/UserConsentSettings.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "services/popup/LinkSettings.h"

namespace glassfall {

namespace {
gf::Prefab& templateSlot() {
  static gf::Prefab prefab;
  return prefab;
}
}  // namespace

void UserConsentSettings::registerPopupTemplate(gf::Prefab prefab) { templateSlot() = std::move(prefab); }

UserConsentSettings UserConsentSettings::load(const std::string& resource) {
  UserConsentSettings s;
  s.termsLink = LinkSettings::termsPage();
  s.privacyLink = LinkSettings::privacyPage();
  s.popupTemplate = templateSlot();
  try {
    if (gf::Resources::exists(resource)) {
      auto doc = nlohmann::json::parse(gf::Resources::readText(resource), nullptr, false);
      if (doc.is_object()) {
        s.companyName = doc.value("companyName", "");
        s.companyLogo = doc.value("companyLogo", "");
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "glassfall: %s: %s\n", resource.c_str(), e.what());
  }
  return s;
}

}  // namespace glassfall
