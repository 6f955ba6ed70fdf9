// The sprite atlas the build packs from assets/art: it must hold every picture the game loads by name,
// at the world size the levels are laid out for, on pages that really contain those pixels.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/render/PictureFile.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kSpriteDir = fs::path(GLASSFALL_BUILD_ASSETS) / "sprites";

using Surface = gf::SurfacePtr;

struct SpriteRect {
  int page, x, y, w, h;
  double ppu, pivotX, pivotY;
};

class AtlasTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::ifstream in(kSpriteDir / "atlas.json");
    ASSERT_TRUE(in) << "no atlas.json in " << kSpriteDir;
    atlas_ = json::parse(in);  // throws, and fails the suite, on malformed JSON
    for (const auto& name : atlas_.at("pages")) {
      std::string why;
      gf::SurfacePtr raw = gf::readPicture(kSpriteDir / name.get<std::string>(), &why);
      ASSERT_TRUE(raw) << name << ": " << why;
      pages_.emplace_back(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    for (const auto& [name, s] : atlas_.at("sprites").items()) {
      sprites_[name] = {s.at("page"), s.at("x"),   s.at("y"),           s.at("w"),
                        s.at("h"),    s.at("ppu"), s.at("pivot").at(0), s.at("pivot").at(1)};
    }
  }
  static void TearDownTestSuite() { pages_.clear(); }

  static Uint32 pixel(int page, int x, int y) {
    SDL_Surface* s = pages_[page].get();
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
  }
  static Uint8 alpha(int page, int x, int y) {
    Uint8 r, g, b, a;
    SDL_GetRGBA(pixel(page, x, y), pages_[page]->format, &r, &g, &b, &a);
    return a;
  }
  static const SpriteRect* find(const std::string& name) {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
  }

  static inline json atlas_;
  static inline std::vector<Surface> pages_;
  static inline std::map<std::string, SpriteRect> sprites_;
};

std::vector<std::string> requiredNames() {
  std::vector<std::string> names;
  auto add = [&](const std::string& prefix, std::initializer_list<const char*> list) {
    for (const char* n : list) names.push_back(prefix + n);
  };
  for (int set = 0; set <= 12; ++set)
    for (int ball = 0; ball <= 4; ++ball) names.push_back("Balls/" + std::to_string(set) + std::to_string(ball));
  for (int t = 0; t < 6; ++t) {
    names.push_back("Themes/bg_" + std::to_string(t));
    names.push_back("Themes/floor_" + std::to_string(t));
  }
  add("Glass/", {"wine_glass", "wine_glass_head", "wine_glass_special", "wine_glass_face", "straw", "face_broken"});
  for (int i = 0; i < 3; ++i) {
    names.push_back("Glass/face_" + std::to_string(i));
    names.push_back("Glass/face_scared_" + std::to_string(i));
  }
  for (int i = 0; i < 4; ++i) names.push_back("Glass/shard_" + std::to_string(i));
  add("Liquid/", {"drop", "drop_done"});
  add("Pieces/", {"platform", "platform_2", "platform_3", "platform_4", "platform_6", "ground", "spring", "knife",
                  "star", "star_empty", "portal_0", "portal_1", "balloon", "hook", "rope_link", "crate"});
  add("UI/", {"panel", "panel_inner", "ribbon", "coin", "lock", "star", "star_empty", "star_small", "star_small_empty",
              "progress_frame", "progress_fill", "wheel", "wheel_segment", "wheel_hub", "wheel_pointer"});
  for (const char* c : {"green", "orange", "blue", "red", "grey", "purple", "yellow"}) {
    names.push_back(std::string("UI/button_") + c);
    names.push_back(std::string("UI/button_round_") + c);
  }
  add("UI/icon_", {"pause", "settings", "home", "retry", "next", "skip", "play", "close", "sound", "sound_off", "music",
                   "music_off", "vibration", "store", "video"});
  return names;
}

TEST_F(AtlasTest, HoldsEverySpriteTheGameLoads) {
  for (const std::string& name : requiredNames()) EXPECT_NE(find(name), nullptr) << name;
}

TEST_F(AtlasTest, RectsLieInsideTheirPagesWithPaddingBetween) {
  std::vector<std::vector<std::pair<std::string, SpriteRect>>> byPage(pages_.size());
  for (const auto& [name, r] : sprites_) {
    ASSERT_GE(r.page, 0) << name;
    ASSERT_LT(r.page, static_cast<int>(pages_.size())) << name;
    const SDL_Surface* page = pages_[r.page].get();
    EXPECT_GT(r.w, 0) << name;
    EXPECT_GT(r.h, 0) << name;
    EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= page->w && r.y + r.h <= page->h) << name;
    EXPECT_GT(r.ppu, 0) << name;
    EXPECT_TRUE(r.pivotX >= 0 && r.pivotX <= 1 && r.pivotY >= 0 && r.pivotY <= 1) << name;
    byPage[r.page].emplace_back(name, r);
  }
  // Neighbours keep a gap so that filtering at one sprite's edge never reads another sprite.
  const int gap = 2;
  for (const auto& list : byPage)
    for (size_t i = 0; i < list.size(); ++i)
      for (size_t j = i + 1; j < list.size(); ++j) {
        const SpriteRect &a = list[i].second, &b = list[j].second;
        bool apart = a.x + a.w + gap <= b.x || b.x + b.w + gap <= a.x || a.y + a.h + gap <= b.y ||
                     b.y + b.h + gap <= a.y;
        EXPECT_TRUE(apart) << list[i].first << " and " << list[j].first << " overlap or touch";
      }
}

TEST_F(AtlasTest, PagesAreAtMostTheStandardSizeUnlessOneSpriteNeedsMore) {
  std::vector<int> count(pages_.size(), 0);
  for (const auto& [name, r] : sprites_) ++count[r.page];
  for (size_t p = 0; p < pages_.size(); ++p) {
    EXPECT_GT(count[p], 0) << "empty page " << p;
    if (count[p] > 1) {
      EXPECT_LE(pages_[p]->w, 2048);
      EXPECT_LE(pages_[p]->h, 2048);
    }
  }
}

TEST_F(AtlasTest, WorldSizesMatchTheLevelLayout) {
  struct Case {
    std::string name;
    double minW, maxW, minH, maxH;  // world units
  };
  std::vector<Case> cases;
  for (int set = 0; set <= 12; ++set)
    for (int ball = 0; ball <= 4; ++ball)
      cases.push_back({"Balls/" + std::to_string(set) + std::to_string(ball), 0.5, 0.5, 0.5, 0.5});
  // Backgrounds must cover the tallest phones the camera grows for.
  for (int t = 0; t < 6; ++t) cases.push_back({"Themes/bg_" + std::to_string(t), 6.5, 7.0, 12.5, 13.0});
  // Floors: the ground's lip on top, and soil down past the lowest edge the tallest screen shows.
  for (int t = 0; t < 6; ++t) cases.push_back({"Themes/floor_" + std::to_string(t), 6.5, 7.0, 2.8, 3.2});
  // The three glass looks replace each other on one object, so they share one box.
  for (const char* g : {"Glass/wine_glass", "Glass/wine_glass_special", "Glass/wine_glass_face"})
    cases.push_back({g, 0.6, 0.6, 1.2, 1.2});
  cases.push_back({"Glass/wine_glass_head", 0.44, 0.48, 0.05, 0.15});  // as wide as the rim it covers
  // Platforms are laid end to end: whole units long, one thickness.
  for (const auto& [name, length] : std::vector<std::pair<std::string, double>>{{"Pieces/platform", 1},
                                                                                {"Pieces/platform_2", 2},
                                                                                {"Pieces/platform_3", 3},
                                                                                {"Pieces/platform_4", 4},
                                                                                {"Pieces/platform_6", 6}})
    cases.push_back({name, length, length, 0.2, 0.2});
  cases.push_back({"Pieces/star", 0.5, 0.5, 0.5, 0.5});
  cases.push_back({"Pieces/star_empty", 0.5, 0.5, 0.5, 0.5});
  for (const Case& c : cases) {
    const SpriteRect* r = find(c.name);
    ASSERT_NE(r, nullptr) << c.name;
    const double w = r->w / r->ppu, h = r->h / r->ppu;
    EXPECT_TRUE(w >= c.minW - 0.01 && w <= c.maxW + 0.01) << c.name << " is " << w << " units wide";
    EXPECT_TRUE(h >= c.minH - 0.01 && h <= c.maxH + 0.01) << c.name << " is " << h << " units tall";
  }
}

TEST_F(AtlasTest, TintedPicturesArePaleSoTheirTintShows) {
  // The game multiplies these by the glass or wine colour; a dark picture would swallow the colour.
  std::vector<std::string> tinted = {"Glass/wine_glass", "Glass/wine_glass_face", "Glass/wine_glass_head",
                                     "Liquid/drop",      "Liquid/drop_done",      "UI/wheel_segment"};
  for (int i = 0; i < 4; ++i) tinted.push_back("Glass/shard_" + std::to_string(i));
  for (const std::string& name : tinted) {
    const SpriteRect* r = find(name);
    ASSERT_NE(r, nullptr) << name;
    double sum = 0, weight = 0;
    for (int y = r->y; y < r->y + r->h; ++y)
      for (int x = r->x; x < r->x + r->w; ++x) {
        Uint8 cr, cg, cb, ca;
        SDL_GetRGBA(pixel(r->page, x, y), pages_[r->page]->format, &cr, &cg, &cb, &ca);
        sum += ca * (0.299 * cr + 0.587 * cg + 0.114 * cb);
        weight += ca;
      }
    ASSERT_GT(weight, 0) << name;
    EXPECT_GT(sum / weight, 150) << name << " is too dark to take a tint";
  }
}

TEST_F(AtlasTest, SpritesHoldTheirPixels) {
  for (const auto& [name, r] : sprites_) {
    int opaque = 0;
    for (int y = r.y; y < r.y + r.h; y += 2)
      for (int x = r.x; x < r.x + r.w; x += 2) opaque += alpha(r.page, x, y) > 200;
    EXPECT_GT(opaque, 0) << name << " rendered blank";
  }
  // Balls are round and fill their box: solid in the middle, clear in the corners.
  for (int set = 0; set <= 12; ++set)
    for (int ball = 0; ball <= 4; ++ball) {
      const std::string name = "Balls/" + std::to_string(set) + std::to_string(ball);
      const SpriteRect* r = find(name);
      ASSERT_NE(r, nullptr) << name;
      EXPECT_EQ(alpha(r->page, r->x + r->w / 2, r->y + r->h / 2), 255) << name;
      EXPECT_GT(alpha(r->page, r->x + r->w / 2, r->y + 3), 200) << name << " does not reach its top";
      EXPECT_EQ(alpha(r->page, r->x + 2, r->y + 2), 0) << name;
      EXPECT_EQ(alpha(r->page, r->x + r->w - 3, r->y + r->h - 3), 0) << name;
    }
}

TEST_F(AtlasTest, EdgesAreExtrudedIntoThePadding) {
  // A background fills its whole rect, so every border pixel has a visible copy just outside it.
  for (int t = 0; t < 6; ++t) {
    const SpriteRect* r = find("Themes/bg_" + std::to_string(t));
    ASSERT_NE(r, nullptr);
    for (int i = 0; i < r->w; i += 7) {
      EXPECT_EQ(pixel(r->page, r->x + i, r->y - 1), pixel(r->page, r->x + i, r->y));
      EXPECT_EQ(pixel(r->page, r->x + i, r->y + r->h), pixel(r->page, r->x + i, r->y + r->h - 1));
    }
    for (int i = 0; i < r->h; i += 7) {
      EXPECT_EQ(pixel(r->page, r->x - 1, r->y + i), pixel(r->page, r->x, r->y + i));
      EXPECT_EQ(pixel(r->page, r->x + r->w, r->y + i), pixel(r->page, r->x + r->w - 1, r->y + i));
    }
    EXPECT_EQ(alpha(r->page, r->x - 1, r->y - 1), 255) << "corner of bg_" << t;
  }
  // Floors are solid from side to side at the bottom, and that edge carries on into the padding.
  for (int t = 0; t < 6; ++t) {
    const SpriteRect* r = find("Themes/floor_" + std::to_string(t));
    ASSERT_NE(r, nullptr);
    for (int i = 0; i < r->w; i += 5) {
      EXPECT_EQ(alpha(r->page, r->x + i, r->y + r->h - 1), 255) << "floor_" << t << " at " << i;
      EXPECT_EQ(pixel(r->page, r->x + i, r->y + r->h), pixel(r->page, r->x + i, r->y + r->h - 1));
    }
  }
}

}  // namespace
