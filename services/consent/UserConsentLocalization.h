#pragma once
// The consent window's texts per language and the choice of the language: the device's locale
// code ("pt-br") matches an entry with the same code, else the first entry of the same language
// ("pt-PT"), else English. The entries are the resource consent/UserConsentLocalization.json.
#include <string>
#include <vector>

namespace glassfall {

struct UserConsentLanguage {
  static constexpr const char* PlaceholderCompany = "<companyname>";
  static constexpr const char* ArabicIso = "ar";
  static constexpr const char* ThaiIso = "th";
  static constexpr const char* HebrewIso = "iw-IL";
  static constexpr const char* HindiIso = "hi";

  std::string languageIso;
  std::string GDPRDescription;
  std::string GDPRAcceptButton;
  std::string GDPRHeader;
  std::string GDPRTermsButton;
  std::string GDPRPrivacyButton;
  // The company's name in this language's script; empty: the settings' name. The faces of the
  // Arabic, Hebrew, Devanagari and Thai texts have no Latin letters, so those texts name the
  // company in their own script.
  std::string companyName;

  bool isArabic() const { return languageIso == ArabicIso; }
  bool isHebrew() const { return languageIso == HebrewIso; }
  bool isHindi() const { return languageIso == HindiIso; }
  bool isThai() const { return languageIso == ThaiIso; }
};

class UserConsentLocalization {
 public:
  std::string EnglishIso = "en-US";
  std::vector<UserConsentLanguage> localizations;
  std::string currentLanguage;  // the chosen entry's code, lower case
  int currentLanguageIndex = 0;

  // Reads the resource; a missing or broken one leaves an English entry only.
  static UserConsentLocalization load(const std::string& resource);
  static UserConsentLocalization fromJson(const std::string& json);

  // Picks the entry for a device code (lower case, "" when unknown) and records it as current.
  void selectLanguage(const std::string& deviceCode);
  const UserConsentLanguage& current() const;

  // The texts of the current language, ready to show.
  std::string header() const;
  std::string description(const std::string& companyName) const;
  std::string acceptText() const;
  std::string termsText() const;
  std::string privacyText() const;

  // Texts of 18 or more characters have their last space turned into a line break.
  static std::string twoLinesWhenLong(const std::string& text);
  // Western digits as Arabic-Indic ones ("12" -> "١٢").
  static std::string arabicIndicDigits(const std::string& text);

 private:
  std::string prepared(const std::string& text) const;
};

}  // namespace glassfall
