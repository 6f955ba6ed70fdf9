#pragma once
// The texts of one language, keyed by the game's own English: a text the table lacks shows in
// English (and is noted in missing()). Patterns put their numbers and words in the order each
// language wants ("LEVEL {0}" -> "STUFE {0}"), numbers come out in the language's digits, and a
// count picks the language's plural form.
//
//   Translations::use(Translations::fromJson(text, "lang/de.json"));
//   tr("PLAY")                                    // "SPIELEN"
//   Translations::current().format("LEVEL {0}", {12})
//   Translations::current().count("{0} SKIP", "{0} SKIPS", n)
//
// A table: {"language": "de", "name": "Deutsch", "digits": "latin",
//           "texts": {"PLAY": "SPIELEN", "{0} SKIPS": {"one": "{0} SKIP", "other": "{0} SKIPS"}}}
// A count's entry is keyed by its English "other" form and lists a text per plural category
// (zero, one, two, few, many, other; "other" is required).
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/PluralRules.h"

namespace gf {

// One value put into a pattern: a number (written in the language's digits) or a text.
struct FormatArg {
  FormatArg(long long n) : number(true), value(n) {}
  FormatArg(int n) : number(true), value(n) {}
  FormatArg(std::string s) : text(std::move(s)) {}
  FormatArg(const char* s) : text(s) {}
  bool number = false;
  long long value = 0;
  std::string text;
};

class Translations {
 public:
  // The table in use: English (an empty table) until the game picks one.
  static const Translations& current();
  static void use(Translations table);
  // Throws DataError naming the file and the entry at fault.
  static Translations fromJson(std::string_view json, const std::string& file);

  std::string language = "en";   // the language part of a code ("pt", "he")
  std::string name = "English";  // in the language itself, for a language list
  bool arabicIndicDigits = false;

  bool isEnglish() const { return language == "en"; }
  bool has(std::string_view english) const;
  std::string text(std::string_view english) const;
  // {0}, {1} ... replaced by the arguments.
  std::string format(std::string_view english, std::initializer_list<FormatArg> args) const;
  // The form of `n` ({0} in the forms; more arguments follow as {1} ...).
  std::string count(std::string_view englishOne, std::string_view englishOther, long long n,
                    std::initializer_list<FormatArg> more = {}) const;
  std::string number(long long n) const;

  std::vector<std::string> keys() const;
  // Texts asked for in a language other than English that its table lacks.
  const std::set<std::string>& missing() const { return missing_; }

 private:
  struct Entry {
    std::string text;
    std::map<PluralCategory, std::string> forms;  // a count's entry
  };
  const Entry* find(std::string_view english) const;
  std::string fill(std::string_view pattern, const std::vector<FormatArg>& args) const;

  std::map<std::string, Entry, std::less<>> texts_;
  mutable std::set<std::string> missing_;
};

// The current table's text for `english`.
std::string tr(std::string_view english);

}  // namespace gf
