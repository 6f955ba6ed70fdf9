// Every screen of the game in every language it speaks, reached as a player reaches it: each
// label's text fits its box at the size it is drawn (long translations shrink, never below half
// their size), and no screen shows an English text its language's table lacks.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "canvas/GameCanvasControl.h"
#include "core/GameLanguage.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Translations.h"
#include "engine/ui/Text.h"
#include "scenes/GameScreens.h"
#include "support/GameHarness.h"

namespace {

using glassfall::GameLanguage;

const char* const kScreens[] = {
    "home",          "level-sets", "levels",   "level-list",  "gameplay", "lost",         "complete",
    "skipped",       "pause",      "settings", "popup",       "review",   "store",        "store-glasses",
    "store-themes",  "coin-shop",  "wheel",    "wheel-bonus", "scratch",  "scratch-done", "advert",
    "advert-earned", "consent",    "quit",     "languages",   "controls"};

std::string pathOf(gf::GameObject* go) {
  std::string path = go->name;
  for (gf::GameObject* p = go->parentObject(); p; p = p->parentObject()) path = p->name + "/" + path;
  return path;
}

struct Figures {
  int labels = 0, shrunk = 0;
  float smallestShare = 1;  // drawn size / set size, over the labels that shrank
  float fullest = 0;        // text width / box width
  std::string fullestLabel, smallestLabel;
};

class ScreensInLanguage : public ::testing::TestWithParam<std::string> {};

TEST_P(ScreensInLanguage, FitTheirBoxesAndAreTranslated) {
  Figures f;
  const bool dump = std::getenv("GLASSFALL_DUMP_TEXTS") != nullptr;
  for (const char* screen : kScreens) {
    // A new game for each screen, in the language the player chose in the settings.
    gftest::GameHarness game(1080, 1920, /*render=*/false, /*seed=*/1);
    ASSERT_TRUE(GameLanguage::choose(GetParam()));
    glassfall::GameCanvasControl::RebuildScreens();
    game.advance(0.6);
    ASSERT_EQ(glassfall::driveToScreen(screen, 12), "") << screen;
    for (gf::Text* t : gf::GameObject::findObjectsOfType<gf::Text>()) {
      if (t->text.empty() || !t->enabled()) continue;
      const gf::Text::Fit fit = t->measureFit();
      const std::string where = std::string(screen) + ": " + pathOf(t->gameObject()) + " \"" + t->text + "\"";
      if (dump)
        std::printf("TEXT\t%s\t%.2f\t%s\n", screen,
                    t->resizeTextForBestFit ? t->resolvedFontSize() / t->resizeTextMaxSize : 1.0f, t->text.c_str());
      ++f.labels;
      EXPECT_TRUE(fit.fits) << where << ": " << fit.width << " x " << fit.height << " px in a box of " << fit.boxW
                            << " x " << fit.boxH << (fit.wordsBroken ? ", a word split" : "");
      if (fit.boxW > 0 && float(fit.width) / float(fit.boxW) > f.fullest) {
        f.fullest = float(fit.width) / float(fit.boxW);
        f.fullestLabel = where;
      }
      if (t->resizeTextForBestFit && t->resizeTextMaxSize > 0) {
        const float share = t->resolvedFontSize() / t->resizeTextMaxSize;
        if (share < 0.99f) ++f.shrunk;
        if (share < f.smallestShare) {
          f.smallestShare = share;
          f.smallestLabel = where;
        }
      }
    }
  }
  std::printf(
      "%s: %d labels on %zu screens, %d shrunk to fit, the smallest at %.0f %% (%s), the fullest %.0f %% "
      "of its box (%s)\n",
      GetParam().c_str(), f.labels, std::size(kScreens), f.shrunk, f.smallestShare * 100, f.smallestLabel.c_str(),
      f.fullest * 100, f.fullestLabel.c_str());
  std::string missing;
  for (const std::string& m : gf::Translations::current().missing()) missing += "\n  \"" + m + "\"";
  EXPECT_TRUE(missing.empty()) << "English texts lang/" << GetParam() << ".json lacks:" << missing;
  gf::Translations::use({});  // English again for the tests that follow
}

std::vector<std::string> allLanguages() {
  std::vector<std::string> out;
  for (const auto& l : GameLanguage::available()) out.push_back(l.code);
  return out;
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreensInLanguage, ::testing::ValuesIn(allLanguages()),
                         [](const testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace
