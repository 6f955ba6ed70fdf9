#include "engine/text/TextRuns.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"

namespace gf {

namespace {

// What a character does to the direction of a right-to-left line.
enum class Kind { Right, Left, European, ArabicDigit, Separator, Neutral };

bool isMark(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x0591 && c <= 0x05C7) || (c >= 0x0610 && c <= 0x061A) ||
         (c >= 0x064B && c <= 0x065F) || c == 0x0670 || (c >= 0x06D6 && c <= 0x06ED) || c == 0x200C || c == 0x200D;
}

Kind kindOf(char32_t c) {
  if (c >= '0' && c <= '9') return Kind::European;
  if ((c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9)) return Kind::ArabicDigit;
  if (c == '+' || c == '-' || c == ',' || c == '.' || c == '/' || c == ':' || c == 0x2013) return Kind::Separator;
  if (c < 0x80) return ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) ? Kind::Left : Kind::Neutral;
  if (c == 0x060C || c == 0x061B || c == 0x061F) return Kind::Neutral;  // Arabic comma, semicolon, question mark
  if (c == 0xA0 || (c >= 0x2000 && c <= 0x2BFF) || (c >= 0xA1 && c <= 0xBF) || c == 0xD7 || c == 0xF7)
    return Kind::Neutral;
  const Script s = scriptOf(c);
  return s == Script::Arabic || s == Script::Hebrew ? Kind::Right : Kind::Left;
}

bool isNumber(Kind k) { return k == Kind::European || k == Kind::ArabicDigit; }

// Embedding levels of a right-to-left line: 1 reads from the right, 2 from the left.
std::vector<int> levels(const std::u32string& cps) {
  const size_t n = cps.size();
  std::vector<Kind> k(n);
  for (size_t i = 0; i < n; ++i) k[i] = (i > 0 && isMark(cps[i])) ? k[i - 1] : kindOf(cps[i]);
  // A European number after a Latin word belongs to it ("Level 2"); a separator between two
  // numbers joins them ("12/30", "1-10").
  Kind lastStrong = Kind::Right;
  for (size_t i = 0; i < n; ++i) {
    if (k[i] == Kind::Left || k[i] == Kind::Right)
      lastStrong = k[i];
    else if (k[i] == Kind::European && lastStrong == Kind::Left)
      k[i] = Kind::Left;
  }
  for (size_t i = 1; i + 1 < n; ++i)
    if (k[i] == Kind::Separator && isNumber(k[i - 1]) && k[i + 1] == k[i - 1]) k[i] = k[i - 1];
  std::vector<int> level(n, 1);
  for (size_t i = 0; i < n; ++i)
    if (k[i] == Kind::Left || isNumber(k[i])) level[i] = 2;
  // Neutrals between two Latin stretches read with them; otherwise from the right (numbers
  // count as right-to-left here, so "١ - ١٠" reads from the right).
  for (size_t i = 0; i < n;) {
    if (k[i] != Kind::Separator && k[i] != Kind::Neutral) {
      ++i;
      continue;
    }
    size_t j = i;
    while (j < n && (k[j] == Kind::Separator || k[j] == Kind::Neutral)) ++j;
    const bool leftBefore = i > 0 && k[i - 1] == Kind::Left, leftAfter = j < n && k[j] == Kind::Left;
    for (size_t m = i; m < j; ++m) level[m] = leftBefore && leftAfter ? 2 : 1;
    i = j;
  }
  return level;
}

bool provides(TTF_Font* f, char32_t c) { return f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(c)); }

struct Faces {
  const ScriptInfo& paragraph;
  const TextStyle& style;
  // The faces a line keeps asking for, looked up once per direction.
  mutable TTF_Font* own[2] = {nullptr, nullptr};
  mutable TTF_Font* main[2] = {nullptr, nullptr};
  mutable TTF_Font* ui[2] = {nullptr, nullptr};

  TTF_Font* open(ScriptInfo info, bool rtl) const {
    info.rightToLeft = rtl;
    return FontLibrary::instance().font(info, style.family, style.bold, style.pixelSize);
  }
  // The face for one character of a run of direction `rtl`: its own script's face for a letter,
  // else the line's face, else the UI face, else whatever face has it.
  TTF_Font* forChar(char32_t c, bool rtl, TTF_Font* previous) const {
    const int d = rtl ? 1 : 0;
    const Script s = scriptOf(c);
    if ((s == Script::Arabic || s == Script::Hebrew) && kindOf(c) == Kind::Right) {
      if (previous && provides(previous, c)) return previous;
      ScriptInfo script = paragraph;
      script.script = s;
      script.tag = s == Script::Arabic ? "Arab" : "Hebr";
      if (s == paragraph.script) return main[d] ? main[d] : (main[d] = open(paragraph, rtl));
      return own[d] ? own[d] : (own[d] = open(script, rtl));
    }
    if (previous && provides(previous, c)) return previous;
    if (!main[d]) main[d] = open(paragraph, rtl);
    if (provides(main[d], c)) return main[d];
    if (!ui[d]) ui[d] = open(ScriptInfo{}, rtl);
    if (provides(ui[d], c)) return ui[d];
    ScriptInfo other = paragraph;
    other.script = Script::Other;
    other.firstOther = c;
    TTF_Font* any = open(other, rtl);
    return provides(any, c) ? any : main[d];
  }
};

int measure(TTF_Font* font, const std::string& s) {
  int w = 0, h = 0;
  return !s.empty() && font && TTF_SizeUTF8(font, s.c_str(), &w, &h) == 0 ? w : 0;
}

}  // namespace

std::vector<TextRun> TextRuns::split(std::string_view line, const ScriptInfo& paragraph, const TextStyle& style) {
  std::vector<TextRun> runs;
  const std::u32string cps = decodeUtf8(line);
  if (cps.empty()) return runs;
  const bool rtlLine = paragraph.rightToLeft;
  const std::vector<int> level = rtlLine ? levels(cps) : std::vector<int>(cps.size(), 0);
  Faces faces{paragraph, style};
  // Runs in reading order: one level and one face each.
  std::vector<int> runLevel;
  TTF_Font* previous = nullptr;
  for (size_t i = 0; i < cps.size(); ++i) {
    const bool rtl = level[i] % 2 == 1;
    const bool sameLevel = !runs.empty() && runLevel.back() == level[i];
    TTF_Font* f = (i > 0 && isMark(cps[i]) && sameLevel) ? previous
                                                         : faces.forChar(cps[i], rtl, sameLevel ? previous : nullptr);
    if (!sameLevel || f != previous) {
      runs.push_back({{}, f, rtl, 0});
      runLevel.push_back(level[i]);
    }
    appendUtf8(runs.back().text, cps[i]);
    previous = f;
  }
  for (TextRun& r : runs) r.width = measure(r.font, r.text);
  if (!rtlLine) return runs;
  // Drawn from the left: the left-to-right stretches keep their order inside, the line turns.
  for (size_t i = 0; i < runs.size();) {
    size_t j = i;
    while (j < runs.size() && runLevel[j] >= 2) ++j;
    std::reverse(runs.begin() + long(i), runs.begin() + long(j));
    i = j == i ? i + 1 : j;
  }
  std::reverse(runs.begin(), runs.end());
  return runs;
}

int TextRuns::width(std::string_view line, const ScriptInfo& paragraph, const TextStyle& style) {
  int w = 0;
  for (const TextRun& r : split(line, paragraph, style)) w += r.width;
  return w;
}

}  // namespace gf
