// Text: script detection picks face and direction; Arabic and Hebrew lay out right to left (the
// first word of the string is drawn at the right end); wrapping keeps within the width; best fit
// picks a smaller size for a longer text; the glyph texture is made again only when it must be.
#include <SDL.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/SdlRenderer.h"
#include "engine/text/Script.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextRuns.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"

using namespace gf;

namespace {

TEST(TextScriptTest, FirstLetterDecidesScriptAndDirection) {
  struct Case {
    const char* text;
    Script script;
    bool rtl;
  };
  const Case cases[] = {
      {"Hello", Script::Latin, false}, {"12 + مرحبا", Script::Arabic, true},  // digits and signs do not decide
      {"שלום", Script::Hebrew, true},  {"नमस्ते", Script::Devanagari, false},
      {"สวัสดี", Script::Thai, false},   {"Привет", Script::Latin, false},  // the UI face has Cyrillic
      {"", Script::Latin, false},
  };
  for (const Case& c : cases) {
    ScriptInfo info = detectScript(c.text);
    EXPECT_EQ(info.script, c.script) << c.text;
    EXPECT_EQ(info.rightToLeft, c.rtl) << c.text;
  }
  // Broken UTF-8 decodes to replacement characters instead of running off the end.
  EXPECT_EQ(decodeUtf8("a\xE2\x82").size(), 3u);
}

// Alpha of column x, row y of an ARGB8888 surface.
int alphaAt(SDL_Surface* s, int x, int y) {
  auto* row = static_cast<const Uint32*>(s->pixels) + y * (s->pitch / 4);
  return static_cast<int>(row[x] >> 24);
}

// How unlike `word` the part of `line` starting at column x0 is (smallest over a few pixels of
// slack, since glyphs may land a pixel apart).
long difference(SDL_Surface* line, SDL_Surface* word, int x0) {
  long best = LONG_MAX;
  int h = std::min(line->h, word->h);
  for (int shift = -3; shift <= 3; ++shift) {
    long d = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < word->w; ++x) {
        int lx = x0 + shift + x;
        int a = lx >= 0 && lx < line->w ? alphaAt(line, lx, y) : 0;
        d += std::abs(a - alphaAt(word, x, y));
      }
    best = std::min(best, d);
  }
  return best;
}

TEST(TextDirectionTest, FirstWordIsDrawnAtTheStartSideOfItsScript) {
  struct Case {
    const char* line;
    const char* firstWord;
    bool rightToLeft;
  };
  const Case cases[] = {
      {"שלום עולם יפה", "שלום", true},
      {"مرحبا بالعالم الجميل", "مرحبا", true},
      {"Hello wide world", "Hello", false},
  };
  TextStyle style;
  style.pixelSize = 40;
  for (const Case& c : cases) {
    TextBlock lineBlock = TextLayout::layout(c.line, style, 0);
    TextBlock wordBlock = TextLayout::layout(c.firstWord, style, 0);
    ASSERT_TRUE(lineBlock.ok && wordBlock.ok) << "no font for " << c.line;
    EXPECT_EQ(lineBlock.script.rightToLeft, c.rightToLeft);
    SurfacePtr line = TextLayout::render(lineBlock, style, TextAlign::Left);
    SurfacePtr word = TextLayout::render(wordBlock, style, TextAlign::Left);
    ASSERT_TRUE(line && word);
    ASSERT_LT(word->w * 3 / 2, line->w);
    long atRight = difference(line.get(), word.get(), line->w - word->w);
    long atLeft = difference(line.get(), word.get(), 0);
    if (c.rightToLeft)
      EXPECT_LT(atRight * 4, atLeft) << c.line << ": the first word should be at the right end";
    else
      EXPECT_LT(atLeft * 4, atRight) << c.line << ": the first word should be at the left end";
  }
}

TEST(TextWrapTest, WrappedLinesStayWithinTheWidth) {
  TextStyle style;
  style.pixelSize = 32;
  const char* texts[] = {"Drop the ball and break every single glass on the table",
                         "اضغط لإسقاط الكرة وكسر كل الكؤوس على الطاولة", "แตะเพื่อปล่อยลูกบอลและทำลายแก้วทุกใบบนโต๊ะ"};
  for (const char* t : texts) {
    TextBlock b = TextLayout::layout(t, style, 300);
    ASSERT_TRUE(b.ok);
    EXPECT_GT(b.lines.size(), 1u) << t;
    for (const TextLine& l : b.lines) EXPECT_LE(l.width, 300) << t << " / " << l.text;
    std::string joined;
    for (const TextLine& l : b.lines) joined += l.text;
    // Nothing is lost but the spaces the lines broke at.
    std::string compact(t);
    std::erase(compact, ' ');
    std::erase(joined, ' ');
    EXPECT_EQ(joined, compact);
  }
}

class TextElementTest : public gftest::UiFixture {};

TEST_F(TextElementTest, BestFitPicksASmallerSizeForALongerText) {
  GameObject* go = element("Label", {0.5f, 0.5f}, {}, {500, 120});
  auto* t = go->addComponent<Text>();
  t->resizeTextForBestFit = true;
  t->resizeTextMinSize = 10;
  t->resizeTextMaxSize = 80;
  t->text = "Play";
  float shortSize = t->resolvedFontSize();
  t->text = "Complete previous levels to unlock more levels.";
  float longSize = t->resolvedFontSize();
  EXPECT_EQ(shortSize, 80);
  EXPECT_LT(longSize, shortSize);
  EXPECT_GE(longSize, 10);
  const TextBlock& b = t->layoutBlock();
  EXPECT_LE(b.width, 500);
  EXPECT_LE(b.height, 120);
  EXPECT_FALSE(b.wordsBroken);
  // The sizes are in reference units: on a half-size screen the text is drawn at half the pixels
  // and resolves to the same size.
  engine.setScreenSize(540, 960);
  frame();
  EXPECT_NEAR(t->resolvedFontSize(), longSize, 1.0f);
}

TEST_F(TextElementTest, GlyphTextureIsRebuiltOnlyWhenTheTextChanges) {
  auto renderer = SdlRenderer::headless(1080, 1920);
  GameObject* go = element("Label", {0.5f, 0.5f}, {}, {600, 100});
  auto* t = go->addComponent<Text>();
  t->text = "Level 12";
  frame();
  UiDrawContext ctx;
  ctx.renderer = renderer.get();
  ctx.screenHeight = 1920;
  t->draw(ctx);
  t->draw(ctx);
  EXPECT_EQ(t->textureBuilds(), 1);
  t->color = {1, 0, 0, 0.5f};  // tinted when drawn, not rendered again
  t->draw(ctx);
  EXPECT_EQ(t->textureBuilds(), 1);
  t->text = "Level 13";
  t->draw(ctx);
  EXPECT_EQ(t->textureBuilds(), 2);
  t->fontSize = 60;
  t->draw(ctx);
  EXPECT_EQ(t->textureBuilds(), 3);
}

}  // namespace

// A line cut into runs of one face and direction, as drawn from the left: numbers and Latin
// words read left to right inside a right-to-left line, and a character the line's face lacks
// takes a face that has it.
TEST(TextRunsTest, NumbersAndLatinWordsReadLeftToRightInARightToLeftLine) {
  struct Case {
    const char* line;
    std::vector<std::string> runs;  // from the left
    std::vector<bool> rightToLeft;
  } cases[] = {
      {"\u05E9\u05DC\u05D1 12", {"12", "\u05E9\u05DC\u05D1 "}, {false, true}},  // Hebrew "level 12"
      {"+\u0661\u0665\u0660", {"\u0661\u0665\u0660", "+"}, {false, true}},      // Arabic "+150"
      {"\u0647\u0644 Glassfall\u061F", {"\u061F", "Glassfall", "\u0647\u0644 "}, {true, false, true}},
      {"\u05E9\u05DC\u05D1\u05D9\u05DD 1-10", {"1-10", "\u05E9\u05DC\u05D1\u05D9\u05DD "}, {false, true}},
  };
  TextStyle style;
  style.pixelSize = 40;
  for (const Case& c : cases) {
    auto runs = TextRuns::split(c.line, detectScript(c.line), style);
    std::vector<std::string> texts;
    std::vector<bool> rtl;
    for (const auto& r : runs) {
      texts.push_back(r.text);
      rtl.push_back(r.rightToLeft);
      EXPECT_NE(r.font, nullptr) << c.line;
    }
    EXPECT_EQ(texts, c.runs) << c.line;
    EXPECT_EQ(rtl, c.rightToLeft) << c.line;
  }
  // The Thai face has no digits: they take the UI face, in one line with the Thai word.
  auto thai = TextRuns::split("\u0E14\u0E48\u0E32\u0E19 12", detectScript("\u0E14\u0E48\u0E32\u0E19"), style);
  ASSERT_EQ(thai.size(), 2u);
  EXPECT_NE(thai[0].font, thai[1].font);
  EXPECT_EQ(thai[1].text, "12");
}
