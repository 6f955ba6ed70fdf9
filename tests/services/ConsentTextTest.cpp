// The consent window's language: the device's locale code, the matching rules and the texts.
#include <gtest/gtest.h>

#include "platform/DeviceInfo.h"
#include "services/consent/UserConsentLocalization.h"

namespace {

using glassfall::DeviceInfo;
using glassfall::UserConsentLocalization;

struct LocaleCase {
  const char* name;
  const char* posix;
  const char* code;
};

class LocaleCodeTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleCodeTest, DesktopLocalesReadAsAPhoneReportsThem) {
  EXPECT_EQ(DeviceInfo::localeCodeFrom(GetParam().posix), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Locales, LocaleCodeTest,
                         ::testing::Values(LocaleCase{"BrazilianUtf8", "pt_BR.UTF-8", "pt-br"},
                                           LocaleCase{"WithModifier", "de_AT@euro", "de-at"},
                                           LocaleCase{"LanguageOnly", "ar", "ar"},
                                           LocaleCase{"ThreeParts", "sr_RS_latin", "sr-rs"},
                                           LocaleCase{"CLocale", "C.UTF-8", ""}, LocaleCase{"Posix", "POSIX", ""},
                                           LocaleCase{"NotALocale", "../../x", ""}),
                         [](const auto& p) { return std::string(p.param.name); });

struct MatchCase {
  const char* name;
  const char* device;
  const char* chosen;
};

class LanguageMatchTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(LanguageMatchTest, TheSameCodeThenTheSameLanguageThenEnglish) {
  // A list with Portuguese only as spoken in Portugal, and no German.
  UserConsentLocalization l = UserConsentLocalization::fromJson(R"({"localizations": [
      {"languageIso": "en-US"}, {"languageIso": "pt-PT"}, {"languageIso": "ar"}, {"languageIso": "iw-IL"},
      {"languageIso": "fr-FR"}, {"languageIso": "fr-CA"}]})");
  l.selectLanguage(GetParam().device);
  EXPECT_EQ(l.current().languageIso, GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(Devices, LanguageMatchTest,
                         ::testing::Values(MatchCase{"BrazilToPortugal", "pt-br", "pt-PT"},
                                           MatchCase{"AustrianGermanToEnglish", "de-at", "en-US"},
                                           MatchCase{"ExactCodeWins", "fr-ca", "fr-CA"},
                                           MatchCase{"ArabicOfAnyCountry", "ar-eg", "ar"},
                                           MatchCase{"HebrewByItsCurrentCode", "he-il", "iw-IL"},
                                           MatchCase{"UnknownToEnglish", "", "en-US"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(ConsentTextTest, LongLinkTextsBreakAtTheirLastSpace) {
  EXPECT_EQ(UserConsentLocalization::twoLinesWhenLong("Read our Terms of Service"), "Read our Terms of\nService");
  EXPECT_EQ(UserConsentLocalization::twoLinesWhenLong("Privacy Policy 17"), "Privacy Policy 17");
  // Counted in characters, not bytes: 17 Cyrillic letters and spaces stay on one line.
  EXPECT_EQ(UserConsentLocalization::twoLinesWhenLong("Политика условий"), "Политика условий");
}

TEST(ConsentTextTest, ArabicGetsArabicIndicDigitsAndTheCompanyInItsScript) {
  UserConsentLocalization l = UserConsentLocalization::fromJson(R"({"localizations": [
      {"languageIso": "en-US", "GDPRDescription": " <companyname> since 2024 "},
      {"languageIso": "ar", "companyName": "استوديو", "GDPRDescription": "<companyname> 2024", "GDPRHeader": " x "}]})");
  l.selectLanguage("en-us");
  EXPECT_EQ(l.description("Studio"), "Studio since 2024");
  l.selectLanguage("ar");
  EXPECT_EQ(l.description("Studio"), "استوديو ٢٠٢٤");
  EXPECT_EQ(l.header(), "x");
}

TEST(ConsentTextTest, TheShippedTextsCoverTheLanguagesTheGameShows) {
  UserConsentLocalization l = UserConsentLocalization::load("consent/UserConsentLocalization.json");
  for (const char* code : {"en-us", "de-de", "fr-fr", "es-es", "it-it", "pt-pt", "nl-nl", "pl-pl", "tr-tr", "ru-ru",
                           "id-id", "ar", "he-il", "hi", "th"}) {
    l.selectLanguage(code);
    EXPECT_NE(l.current().languageIso.substr(0, 2) == "en", std::string(code) != "en-us") << code;
    EXPECT_FALSE(l.header().empty()) << code;
    EXPECT_FALSE(l.acceptText().empty()) << code;
    EXPECT_EQ(l.description("X").find('<'), std::string::npos) << code << ": the placeholder is replaced";
  }
}

}  // namespace
