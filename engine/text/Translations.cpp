#include "engine/text/Translations.h"

#include <nlohmann/json.hpp>

#include "engine/serial/DataError.h"
#include "engine/text/Script.h"

namespace gf {

namespace {

Translations& slot() {
  static Translations table;
  return table;
}

bool hasLetters(std::string_view s) {
  for (unsigned char c : s)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  return false;
}

}  // namespace

const Translations& Translations::current() { return slot(); }
void Translations::use(Translations table) { slot() = std::move(table); }

Translations Translations::fromJson(std::string_view json, const std::string& file) {
  auto doc = nlohmann::json::parse(json, nullptr, false);
  if (!doc.is_object()) throw DataError(file, "", "", "not a JSON object");
  Translations t;
  auto field = [&](const char* key) -> std::string {
    if (!doc.contains(key) || !doc[key].is_string() || doc[key].get<std::string>().empty())
      throw DataError(file, "", key, "wants a text");
    return doc[key].get<std::string>();
  };
  t.language = field("language");
  t.name = field("name");
  const std::string digits = doc.value("digits", "latin");
  if (digits != "latin" && digits != "arabic-indic") throw DataError(file, "", "digits", "wants latin or arabic-indic");
  t.arabicIndicDigits = digits == "arabic-indic";
  if (!doc.contains("texts") || !doc["texts"].is_object()) throw DataError(file, "", "texts", "wants an object");
  for (const auto& [english, value] : doc["texts"].items()) {
    Entry e;
    if (value.is_string()) {
      e.text = value.get<std::string>();
    } else if (value.is_object()) {
      for (const auto& [category, form] : value.items()) {
        auto c = pluralCategoryNamed(category);
        if (!c) throw DataError(file, english, category, "not a plural category (zero, one, two, few, many, other)");
        if (!form.is_string()) throw DataError(file, english, category, "wants a text");
        e.forms[*c] = form.get<std::string>();
      }
      if (!e.forms.count(PluralCategory::Other))
        throw DataError(file, english, "other", "a count needs its other form");
      e.text = e.forms[PluralCategory::Other];
    } else {
      throw DataError(file, english, "", "wants a text or the forms of a count");
    }
    if (e.text.empty()) throw DataError(file, english, "", "is empty");
    t.texts_.emplace(english, std::move(e));
  }
  return t;
}

const Translations::Entry* Translations::find(std::string_view english) const {
  if (auto it = texts_.find(english); it != texts_.end()) return &it->second;
  if (!isEnglish() && hasLetters(english)) missing_.insert(std::string(english));
  return nullptr;
}

bool Translations::has(std::string_view english) const { return texts_.find(english) != texts_.end(); }

std::string Translations::text(std::string_view english) const {
  const Entry* e = find(english);
  return e ? e->text : std::string(english);
}

std::string Translations::number(long long n) const {
  std::string digits = std::to_string(n);
  if (!arabicIndicDigits) return digits;
  std::string out;
  for (char c : digits) {
    if (c >= '0' && c <= '9')
      gf::appendUtf8(out, char32_t(0x0660 + (c - '0')));
    else
      out += c;
  }
  return out;
}

std::string Translations::fill(std::string_view pattern, const std::vector<FormatArg>& args) const {
  std::string out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{') {
      size_t close = pattern.find('}', i);
      if (close != std::string_view::npos && close > i + 1) {
        std::string_view index = pattern.substr(i + 1, close - i - 1);
        size_t k = 0;
        bool digitsOnly = true;
        for (char c : index) {
          digitsOnly = digitsOnly && c >= '0' && c <= '9';
          k = k * 10 + size_t(c - '0');
        }
        if (digitsOnly && k < args.size()) {
          out += args[k].number ? number(args[k].value) : args[k].text;
          i = close;
          continue;
        }
      }
    }
    out += pattern[i];
  }
  return out;
}

std::string Translations::format(std::string_view english, std::initializer_list<FormatArg> args) const {
  const Entry* e = find(english);
  return fill(e ? std::string_view(e->text) : english, std::vector<FormatArg>(args));
}

std::string Translations::count(std::string_view englishOne, std::string_view englishOther, long long n,
                                std::initializer_list<FormatArg> more) const {
  std::vector<FormatArg> args{FormatArg(n)};
  args.insert(args.end(), more.begin(), more.end());
  const Entry* e = find(englishOther);
  if (!e) return fill(n == 1 ? englishOne : englishOther, args);
  auto form = e->forms.find(pluralCategory(language, n));
  return fill(form != e->forms.end() ? form->second : e->text, args);
}

std::vector<std::string> Translations::keys() const {
  std::vector<std::string> out;
  for (const auto& [k, v] : texts_) out.push_back(k);
  return out;
}

std::string tr(std::string_view english) { return Translations::current().text(english); }

}  // namespace gf
