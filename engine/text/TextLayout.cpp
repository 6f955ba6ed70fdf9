#include "engine/text/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/text/FontLibrary.h"
#include "engine/text/TextRuns.h"

namespace gf {

namespace {

// The width of a piece of a line, its runs side by side.
using Measure = std::function<int(const std::string&)>;

bool isCombining(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 || (c >= 0x0591 && c <= 0x05C7) ||
         (c >= 0x0900 && c <= 0x0903) || (c >= 0x093A && c <= 0x094F) || (c >= 0x0951 && c <= 0x0957) ||
         (c >= 0x0962 && c <= 0x0963) || c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E) ||
         c == 0x200D || c == 0x200C;
}

// Byte offsets of the code points of `s`.
std::vector<size_t> codePointStarts(const std::string& s) {
  std::vector<size_t> out;
  for (size_t i = 0; i < s.size(); ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) out.push_back(i);
  return out;
}

char32_t codePointAt(const std::string& s, size_t at) {
  auto cps = decodeUtf8(std::string_view(s).substr(at, 4));
  return cps.empty() ? 0 : cps[0];
}

// Splits a word wider than the line into pieces that fit, at code point boundaries that do not
// separate a mark from its letter.
void breakWord(const Measure& measure, const std::string& word, int width, std::vector<std::string>& pieces) {
  std::vector<size_t> ends;  // where a piece may end
  for (size_t at : codePointStarts(word))
    if (at > 0 && !isCombining(codePointAt(word, at))) ends.push_back(at);
  ends.push_back(word.size());
  size_t begin = 0;
  while (begin < word.size()) {
    size_t best = begin;
    for (size_t end : ends) {
      if (end <= begin) continue;
      if (measure(word.substr(begin, end - begin)) > width) {
        if (best == begin) best = end;  // one cluster wider than the line: it gets a line alone
        break;
      }
      best = end;
    }
    if (best == begin) best = word.size();
    pieces.push_back(word.substr(begin, best - begin));
    begin = best;
  }
}

void wrapParagraph(const Measure& measure, const std::string& para, int width, std::vector<TextLine>& out,
                   bool& brokeWord) {
  if (width <= 0 || para.empty()) {
    out.push_back({para, measure(para)});
    return;
  }
  std::vector<std::string> words;
  size_t start = 0;
  while (start <= para.size()) {
    size_t sp = para.find(' ', start);
    if (sp == std::string::npos) sp = para.size();
    words.push_back(para.substr(start, sp - start));
    start = sp + 1;
  }
  std::string line;
  auto flush = [&] {
    out.push_back({line, measure(line)});
    line.clear();
  };
  bool lineStarted = false;
  for (const std::string& w : words) {
    std::string candidate = lineStarted ? line + " " + w : w;
    if (measure(candidate) <= width) {
      line = std::move(candidate);
      lineStarted = true;
      continue;
    }
    if (lineStarted) flush();
    lineStarted = false;
    if (measure(w) <= width) {
      line = w;
      lineStarted = true;
      continue;
    }
    std::vector<std::string> pieces;
    breakWord(measure, w, width, pieces);
    if (pieces.size() > 1) brokeWord = true;
    for (size_t i = 0; i + 1 < pieces.size(); ++i) out.push_back({pieces[i], measure(pieces[i])});
    line = pieces.empty() ? std::string() : pieces.back();
    lineStarted = true;
  }
  if (lineStarted || out.empty()) flush();
}

// Glyphs of neighbouring lines and runs may overlap: their coverage adds up to the larger one.
void addCoverage(SDL_Surface* dst, SDL_Surface* src, int x0, int y0) {
  SurfacePtr argb(SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb) return;
  for (int y = 0; y < argb->h; ++y) {
    const int dy = y0 + y;
    if (dy < 0 || dy >= dst->h) continue;
    const auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
    auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + dy * dst->pitch);
    for (int x = 0; x < argb->w; ++x) {
      const int dx = x0 + x;
      if (dx < 0 || dx >= dst->w) continue;
      const Uint32 a = std::max(from[x] >> 24, to[dx] >> 24);
      to[dx] = (a << 24) | 0x00FFFFFFu;
    }
  }
}

}  // namespace

TextBlock TextLayout::layout(std::string_view text, const TextStyle& style, int wrapWidth) {
  TextBlock block;
  block.script = detectScript(text);
  TTF_Font* font = FontLibrary::instance().font(block.script, style.family, style.bold, style.pixelSize);
  if (!font) return block;
  block.ok = true;
  // Faces drawn for stacked marks (Arabic, Devanagari, Thai) ask for far more room between lines
  // than their letters take; a paragraph is set no looser than 1.45 times its size.
  const int skip = std::min(TTF_FontLineSkip(font), int(std::lround(style.pixelSize * 1.45f)));
  block.lineHeight = std::max(1, int(std::lround(skip * style.lineSpacing)));
  const ScriptInfo script = block.script;
  const Measure measure = [&](const std::string& s) { return TextRuns::width(s, script, style); };
  std::string all(text);
  size_t start = 0;
  while (true) {
    size_t nl = all.find('\n', start);
    std::string para = all.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (!para.empty() && para.back() == '\r') para.pop_back();
    wrapParagraph(measure, para, wrapWidth, block.lines, block.wordsBroken);
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  for (auto& l : block.lines) block.width = std::max(block.width, l.width);
  int n = static_cast<int>(block.lines.size());
  block.height = n > 0 ? (n - 1) * block.lineHeight + TTF_FontHeight(font) : 0;
  return block;
}

SurfacePtr TextLayout::render(const TextBlock& block, const TextStyle& style, TextAlign align) {
  if (!block.ok || block.width <= 0 || block.height <= 0) return nullptr;
  TTF_Font* font = FontLibrary::instance().font(block.script, style.family, style.bold, style.pixelSize);
  if (!font) return nullptr;
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, block.width, block.height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!out) return nullptr;
  SDL_FillRect(out.get(), nullptr, 0);
  const SDL_Color white{255, 255, 255, 255};
  const int ascent = TTF_FontAscent(font);
  for (size_t i = 0; i < block.lines.size(); ++i) {
    const TextLine& line = block.lines[i];
    if (line.text.empty()) continue;
    int x = align == TextAlign::Left     ? 0
            : align == TextAlign::Center ? (block.width - line.width) / 2
                                         : block.width - line.width;
    for (const TextRun& run : TextRuns::split(line.text, block.script, style)) {
      SurfacePtr s(run.font ? TTF_RenderUTF8_Blended(run.font, run.text.c_str(), white) : nullptr);
      if (s) {
        // On one baseline, whatever face a run takes.
        const int y = static_cast<int>(i) * block.lineHeight + ascent - TTF_FontAscent(run.font);
        addCoverage(out.get(), s.get(), x, y);
      }
      x += run.width;
    }
  }
  return out;
}

int TextLayout::bestFitSize(std::string_view text, TextStyle style, int boxW, int boxH, int minSize, int maxSize,
                            bool wrap) {
  minSize = std::max(1, minSize);
  maxSize = std::max(minSize, maxSize);
  auto fits = [&](int size) {
    style.pixelSize = size;
    TextBlock b = layout(text, style, wrap ? boxW : 0);
    if (!b.ok) return true;
    // A word split in the middle does not count as fitting, except in scripts written without
    // spaces between words.
    if (b.wordsBroken && b.script.script != Script::Thai) return false;
    // A single line is drawn whole, centred on its box: only its width counts.
    return b.width <= boxW && (b.lines.size() <= 1 || b.height <= boxH);
  };
  int lo = minSize, hi = maxSize, best = minSize;
  while (lo <= hi) {
    int mid = (lo + hi) / 2;
    if (fits(mid)) {
      best = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  return best;
}

}  // namespace gf
