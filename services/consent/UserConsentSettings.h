#pragma once
// The consent library's editor data: the company's name and logo (resource
// consent/UserConsentSettings.json), the terms and privacy pages (the game's link settings) and the
// window template, which the start scene registers.
#include <string>

#include "engine/scene/Prefab.h"

namespace glassfall {

struct UserConsentSettings {
  std::string termsLink;
  std::string privacyLink;
  std::string companyName;
  std::string companyLogo;  // sprite name
  gf::Prefab popupTemplate;

  static UserConsentSettings load(const std::string& resource);
  // The window the scene builds; every later load carries it.
  static void registerPopupTemplate(gf::Prefab prefab);
};

}  // namespace glassfall
