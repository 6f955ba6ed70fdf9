#pragma once
// The one table of outside addresses the game opens: the store page for the review prompt and the
// rate button, the publisher's social pages, the photo-sharing page and the consent window's
// pages. They are settings, not code: assets/settings/links.json holds them, and an environment
// variable GLASSFALL_LINK_<NAME> (the entry's name in upper case) overrides one entry for a build
// or a test run. "{packageIdentifier}" in an address is replaced by that entry.
//
//   LinkSettings::storePage()   "market://details?id=com.glassfall.game"
//
// A missing entry reads as "", which the link opener refuses, so a broken table opens nothing.
#include <string>
#include <string_view>

namespace glassfall {

class LinkSettings {
 public:
  static std::string get(std::string_view name);

  static std::string packageIdentifier() { return get("packageIdentifier"); }
  static std::string storePage() { return get("storePage"); }
  // The same page on the web, for a desktop with no handler for the store's own scheme.
  static std::string storeWebPage() { return get("storeWebPage"); }
  static std::string firstSocialPage() { return get("firstSocialPage"); }
  static std::string secondSocialPage() { return get("secondSocialPage"); }
  static std::string photoSharingPage() { return get("photoSharingPage"); }
  static std::string termsPage() { return get("termsPage"); }
  static std::string privacyPage() { return get("privacyPage"); }

  // "storePage" -> "GLASSFALL_LINK_STOREPAGE".
  static std::string environmentName(std::string_view name);
  // Reads the file again on the next lookup (tests that swap the asset folders).
  static void reload();

  static constexpr std::string_view kFile = "settings/links.json";
};

}  // namespace glassfall
