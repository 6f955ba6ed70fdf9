#include "services/consent/UserConsentLocalization.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/text/Script.h"
#include "platform/DeviceInfo.h"

namespace glassfall {

namespace {

constexpr const char* kLog = "[User Consent Manager] ";

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

std::string trimmed(const std::string& s) {
  const char* space = " \t\r\n\v\f";
  size_t first = s.find_first_not_of(space);
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(space) - first + 1);
}

std::string languagePart(const std::string& code) { return code.substr(0, code.find('-')); }

UserConsentLanguage english() {
  return {"en-US",
          "<companyname> and its partners use your device's advertising identifier to show adverts and measure "
          "how the game is played.",
          "ACCEPT",
          "Your privacy",
          "Terms of Service",
          "Privacy Policy",
          ""};
}

}  // namespace

UserConsentLocalization UserConsentLocalization::fromJson(const std::string& json) {
  UserConsentLocalization l;
  auto doc = nlohmann::json::parse(json, nullptr, false);
  if (doc.is_object()) {
    l.EnglishIso = doc.value("EnglishIso", l.EnglishIso);
    for (const auto& e : doc.value("localizations", nlohmann::json::array())) {
      if (!e.is_object() || !e.value("languageIso", nlohmann::json()).is_string()) continue;
      l.localizations.push_back({e["languageIso"].get<std::string>(), e.value("GDPRDescription", ""),
                                 e.value("GDPRAcceptButton", ""), e.value("GDPRHeader", ""),
                                 e.value("GDPRTermsButton", ""), e.value("GDPRPrivacyButton", ""),
                                 e.value("companyName", "")});
    }
  }
  if (l.localizations.empty()) l.localizations.push_back(english());
  return l;
}

UserConsentLocalization UserConsentLocalization::load(const std::string& resource) {
  try {
    if (gf::Resources::exists(resource)) return fromJson(gf::Resources::readText(resource));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "glassfall: %s: %s\n", resource.c_str(), e.what());
  }
  return fromJson("{}");
}

void UserConsentLocalization::selectLanguage(const std::string& deviceCode) {
  const std::string code = lower(deviceCode);
  auto pick = [&](size_t i) {
    currentLanguageIndex = static_cast<int>(i);
    currentLanguage = lower(localizations[i].languageIso);
  };
  for (size_t i = 0; i < localizations.size(); ++i)
    if (lower(localizations[i].languageIso) == code) return pick(i);
  if (!code.empty()) {
    const std::string language = DeviceInfo::canonicalLanguage(languagePart(code));
    for (size_t i = 0; i < localizations.size(); ++i)
      if (DeviceInfo::canonicalLanguage(languagePart(localizations[i].languageIso)) == language) return pick(i);
  }
  GF_LOG("%sCan't find language with iso %s!", kLog, code.c_str());
  for (size_t i = 0; i < localizations.size(); ++i)
    if (localizations[i].languageIso == EnglishIso) return pick(i);
  pick(0);
}

const UserConsentLanguage& UserConsentLocalization::current() const {
  static const UserConsentLanguage fallback = english();
  if (currentLanguageIndex < 0 || currentLanguageIndex >= static_cast<int>(localizations.size())) return fallback;
  return localizations[static_cast<size_t>(currentLanguageIndex)];
}

std::string UserConsentLocalization::prepared(const std::string& text) const {
  std::string t = trimmed(text);
  // Right-to-left texts are shaped and set right to left by the text engine; Arabic also writes
  // its numbers in Arabic-Indic digits.
  return current().isArabic() ? arabicIndicDigits(t) : t;
}

std::string UserConsentLocalization::header() const { return prepared(current().GDPRHeader); }
std::string UserConsentLocalization::acceptText() const { return prepared(current().GDPRAcceptButton); }
std::string UserConsentLocalization::termsText() const { return twoLinesWhenLong(prepared(current().GDPRTermsButton)); }
std::string UserConsentLocalization::privacyText() const {
  return twoLinesWhenLong(prepared(current().GDPRPrivacyButton));
}

std::string UserConsentLocalization::description(const std::string& companyName) const {
  std::string text = current().GDPRDescription;
  const std::string name = current().companyName.empty() ? companyName : current().companyName;
  const std::string placeholder = UserConsentLanguage::PlaceholderCompany;
  for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + name.size()))
    text.replace(at, placeholder.size(), name);
  return prepared(text);
}

std::string UserConsentLocalization::twoLinesWhenLong(const std::string& text) {
  if (gf::decodeUtf8(text).size() < 18) return text;
  std::string out = text;
  size_t space = out.rfind(' ');
  if (space != std::string::npos) out[space] = '\n';
  return out;
}

std::string UserConsentLocalization::arabicIndicDigits(const std::string& text) {
  std::string out;
  for (char32_t c : gf::decodeUtf8(text))
    gf::appendUtf8(out, (c >= U'0' && c <= U'9') ? char32_t(0x0660 + (c - U'0')) : c);
  return out;
}

}  // namespace glassfall
