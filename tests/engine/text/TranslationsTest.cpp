// Language tables: lookups by the game's English, patterns, the language's digits and plural
// forms, the faults a table can have, and the shipped tables themselves.
#include <gtest/gtest.h>

#include "core/GameLanguage.h"
#include "engine/resources/Resources.h"
#include "engine/serial/DataError.h"
#include "engine/text/PluralRules.h"
#include "engine/text/Translations.h"

namespace {

using gf::PluralCategory;
using gf::Translations;

// One row of the plural checks. The language and count also form the row's test name, so no two
// rows may share both.
struct PluralCase {
  const char* language;
  long long n;
  PluralCategory expected;
};

class PluralRule : public ::testing::TestWithParam<PluralCase> {};

// Runs once per row below. The same number can take a different form in each language, so the
// language is always passed along with the count.
TEST_P(PluralRule, PicksTheLanguagesForm) {
  EXPECT_EQ(gf::pluralCategory(GetParam().language, GetParam().n), GetParam().expected);
}

using C = PluralCategory;
// The rows sit on the edges of the rules. In Russian 21 is One and 22 is Few by their last digit,
// but 11 and 12 are Many. Polish 21 is Many where Russian has One. Arabic goes by the last two
// digits: 110 ends in 10 and is Few, while 100 ends in 00 and is Other.
INSTANTIATE_TEST_SUITE_P(
    Languages, PluralRule,
    ::testing::Values(PluralCase{"en", 1, C::One}, PluralCase{"en", 0, C::Other}, PluralCase{"de", 2, C::Other},
                      PluralCase{"fr", 0, C::One}, PluralCase{"fr", 2, C::Other}, PluralCase{"hi", 0, C::One},
                      PluralCase{"ru", 1, C::One}, PluralCase{"ru", 21, C::One}, PluralCase{"ru", 11, C::Many},
                      PluralCase{"ru", 3, C::Few}, PluralCase{"ru", 22, C::Few}, PluralCase{"ru", 12, C::Many},
                      PluralCase{"ru", 25, C::Many}, PluralCase{"pl", 1, C::One}, PluralCase{"pl", 21, C::Many},
                      PluralCase{"pl", 24, C::Few}, PluralCase{"pl", 14, C::Many}, PluralCase{"ar", 0, C::Zero},
                      PluralCase{"ar", 2, C::Two}, PluralCase{"ar", 5, C::Few}, PluralCase{"ar", 110, C::Few},
                      PluralCase{"ar", 11, C::Many}, PluralCase{"ar", 100, C::Other}, PluralCase{"he", 2, C::Two},
                      PluralCase{"he", 20, C::Other}, PluralCase{"th", 1, C::Other}, PluralCase{"id", 1, C::Other}),
    [](const testing::TestParamInfo<PluralCase>& i) {
      // Test names may hold only letters, digits and underscores, so a negative count or a code
      // such as "pt-br" would not work here as written.
      return std::string(i.param.language) + "_" + std::to_string(i.param.n);
    });

// Parses a table under a fixed file name, the one the bad-table test expects to find in each error
// message.
Translations table(const char* json) { return Translations::fromJson(json, "lang/xx.json"); }

TEST(TranslationsTest, LooksUpTheEnglishAndKeepsWhatItLacks) {
  // The counted entry is stored under the English plural alone, so count() must find its forms
  // through its second argument.
  Translations ru = table(R"({"language": "ru", "name": "Русский", "texts": {
      "PLAY": "ИГРАТЬ", "LEVEL {0}": "УРОВЕНЬ {0}",
      "{0} SKIPS": {"one": "{0} ПРОПУСК", "few": "{0} ПРОПУСКА", "many": "{0} ПРОПУСКОВ", "other": "{0} ПРОПУСКА"}}})");
  EXPECT_EQ(ru.text("PLAY"), "ИГРАТЬ");
  EXPECT_EQ(ru.format("LEVEL {0}", {12}), "УРОВЕНЬ 12");
  EXPECT_EQ(ru.count("{0} SKIP", "{0} SKIPS", 1), "1 ПРОПУСК");
  EXPECT_EQ(ru.count("{0} SKIP", "{0} SKIPS", 3), "3 ПРОПУСКА");
  // Eleven ends in 1 yet takes the "many" form, which shows that count() goes by the language's
  // plural rule and not by a plain test for one.
  EXPECT_EQ(ru.count("{0} SKIP", "{0} SKIPS", 11), "11 ПРОПУСКОВ");
  // What the table lacks shows in English and is noted; texts without letters need no entry.
  EXPECT_EQ(ru.text("STORE"), "STORE");
  EXPECT_EQ(ru.format("{0}/{1}", {3, 30}), "3/30");
  // The whole set is compared, so the successful lookups above, and the singular "{0} SKIP" that
  // the table has no key for, must not be noted either.
  EXPECT_EQ(ru.missing(), std::set<std::string>{"STORE"});

  // A table that was never loaded answers in English, picks singular or plural from the two texts
  // given, and notes nothing as missing.
  Translations english;
  EXPECT_EQ(english.count("{0} SKIP", "{0} SKIPS", 1), "1 SKIP");
  EXPECT_EQ(english.count("{0} SKIP", "{0} SKIPS", 2), "2 SKIPS");
  EXPECT_TRUE(english.missing().empty());
}

TEST(TranslationsTest, WritesArabicNumbersInArabicIndicDigits) {
  Translations ar = table(R"({"language": "ar", "name": "العربية", "digits": "arabic-indic",
                              "texts": {"LEVEL {0}": "المرحلة {0}"}})");
  EXPECT_EQ(ar.format("LEVEL {0}", {120}), "المرحلة ١٢٠");
  // Only the digits are replaced; the minus sign stays an ASCII hyphen in front.
  EXPECT_EQ(ar.number(-7), "-٧");
}

TEST(TranslationsTest, ABadTableNamesItsFileAndEntry) {
  struct Case {
    // Each json breaks one rule, and where is the part of the message that must point to the
    // broken field or entry.
    const char* json;
    const char* where;
  } cases[] = {
      {R"([1])", "not a JSON object"},
      {R"({"name": "X", "texts": {}})", "field \"language\""},
      {R"({"language": "xx", "name": "X", "digits": "roman", "texts": {}})", "field \"digits\""},
      {R"({"language": "xx", "name": "X", "texts": {"PLAY": 3}})", "object \"PLAY\""},
      {R"({"language": "xx", "name": "X", "texts": {"A": {"one": "a"}}})", "a count needs its other form"},
      {R"({"language": "xx", "name": "X", "texts": {"A": {"lots": "a", "other": "b"}}})", "field \"lots\""},
  };
  for (const Case& c : cases) {
    try {
      table(c.json);
      // Reached only if the bad table was accepted, as fromJson has to throw for each of these
      // rows.
      ADD_FAILURE() << c.json;
    } catch (const gf::DataError& e) {
      EXPECT_NE(std::string(e.what()).find("lang/xx.json"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << e.what();
    }
  }
}

// Every shipped table reads, names its own language, and has the same texts as every other, so
// a text added to one language is added to all.
TEST(TranslationsTest, TheShippedTablesAgree) {
  const auto& languages = glassfall::GameLanguage::available();
  // Adding or removing a language means changing this count as well.
  ASSERT_EQ(languages.size(), 15u);
  std::vector<std::string> first;
  for (const auto& l : languages) {
    // English is the key of every lookup, so it has no table to compare.
    if (l.code == "en") continue;
    const std::string file = "lang/" + l.code + ".json";
    Translations t = Translations::fromJson(gf::Resources::readText(file), file);
    EXPECT_EQ(t.language, l.code) << file;
    // The first table read becomes the reference. The keys are compared as lists, so their order
    // must match too.
    if (first.empty()) first = t.keys();
    EXPECT_EQ(t.keys(), first) << file << " has other texts than the first table";
  }
}

// The region is dropped when only the language has a table, so "de-at" gives "de"; "iw", the old
// code for Hebrew, has to map to "he".
TEST(TranslationsTest, ALocaleFindsItsTable) {
  EXPECT_EQ(glassfall::GameLanguage::forLocale("pt-br"), "pt");
  EXPECT_EQ(glassfall::GameLanguage::forLocale("iw-il"), "he");
  EXPECT_EQ(glassfall::GameLanguage::forLocale("de-at"), "de");
  EXPECT_EQ(glassfall::GameLanguage::forLocale("sv-se"), "");
  EXPECT_EQ(glassfall::GameLanguage::forLocale(""), "");
}

}  // namespace
