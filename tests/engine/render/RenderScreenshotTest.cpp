// `glassfall screenshot` as a tool uses it: it writes a PNG of the asked size showing the demo
// world or any screen of the game, and refuses bad requests with exit code 2.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <set>
#include <string>

#include "support/TempFolder.h"

namespace {

int run(const std::string& args, std::string* out = nullptr) {
  std::string cmd = std::string("'") + GLASSFALL_EXE + "' " + args + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  std::string text;
  char buf[512];
  while (size_t n = fread(buf, 1, sizeof buf, p)) text.append(buf, n);
  int status = pclose(p);
  if (out) *out = text;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A real scene, not a blank frame: many distinct colours, fully opaque, of the asked size.
void expectAPicture(const std::string& file, int width, int height) {
  SDL_Surface* raw = IMG_Load(file.c_str());
  ASSERT_NE(raw, nullptr) << IMG_GetError();
  SDL_Surface* png = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  EXPECT_EQ(png->w, width);
  EXPECT_EQ(png->h, height);
  std::set<Uint32> colours;
  bool opaque = true;
  for (int y = 0; y < png->h; y += 3)
    for (int x = 0; x < png->w; x += 3) {
      const Uint8* p = static_cast<const Uint8*>(png->pixels) + y * png->pitch + x * 4;
      colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
      opaque = opaque && p[3] == 255;
    }
  SDL_FreeSurface(png);
  EXPECT_GT(colours.size(), 20u);
  EXPECT_TRUE(opaque);
}

TEST(RenderScreenshotTest, WritesThePictureOfTheDemoWorld) {
  gftest::TempFolder dir;
  const std::string file = (dir / "shot.png").string();
  std::string out;
  ASSERT_EQ(run("screenshot --out '" + file + "' --size 270x480 --frames 3", &out), 0) << out;
  expectAPicture(file, 270, 480);
}

// Every screen of the game, driven to as a player gets there and drawn: the one place the
// screens' tests (which play with nothing drawn) meet the renderer.
class GameScreenPicture : public ::testing::TestWithParam<const char*> {};

TEST_P(GameScreenPicture, IsDrawn) {
  gftest::TempFolder dir;
  const std::string file = (dir / "screen.png").string();
  std::string out;
  ASSERT_EQ(
      run(std::string("screenshot --size 270x480 --level 12 --screen ") + GetParam() + " --out '" + file + "'", &out),
      0)
      << out;
  expectAPicture(file, 270, 480);
}

INSTANTIATE_TEST_SUITE_P(Screens, GameScreenPicture,
                         testing::Values("advert", "advert-earned", "coin-shop", "complete", "consent", "controls",
                                         "gameplay", "home", "languages", "level-list", "level-sets", "levels", "lost",
                                         "pause", "popup", "quit", "review", "scratch", "scratch-done", "settings",
                                         "skipped", "store", "store-glasses", "store-themes", "wheel", "wheel-bonus"),
                         [](const testing::TestParamInfo<const char*>& i) {
                           std::string name = i.param;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

TEST(RenderScreenshotTest, BadRequestsExitTwo) {
  gftest::TempFolder dir;
  const std::string file = (dir / "shot.png").string();
  struct Case {
    std::string args, says;
  } cases[] = {
      {"screenshot --out '" + file + "' --demo nothing", "no demo \"nothing\""},
      {"screenshot --out '" + file + "' --size 12", "--size"},
      {"screenshot", "--out"},
      {"screenshot --out '" + file + "' --frames 0", "--frames"},
  };
  for (const auto& c : cases) {
    std::string out;
    EXPECT_EQ(run(c.args, &out), 2) << c.args << "\n" << out;
    EXPECT_NE(out.find(c.says), std::string::npos) << c.args << "\n" << out;
  }
  std::string out;
  EXPECT_EQ(run("screenshot --out '" + (dir / "missing" / "x.png").string() + "'", &out), 1) << out;
}

}  // namespace
