// glassfall layout (--out FILE | --check FILE) [--shown] [--screen NAME]...
// Drives the game headless to each screen (every one by default) and writes the world rectangle
// of every UI element that exists there, shown or hidden: one line "screen path x,y,w,h shown",
// each step of the path with its place among its siblings.
// Two such records compared line by line say whether a change to the panel builders moved anything;
// --check compares with a stored record and names the first lines that differ (exit 1).
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Command.h"
#include "app/GameRunner.h"
#include "app/ScratchFolder.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "scenes/GameScreens.h"
#include "scenes/GameSession.h"

namespace glassfall {

namespace {

struct LayoutArgs {
  std::string out;
  std::string check;
  bool shownOnly = false;
  std::vector<std::string> screens;  // empty: every screen
  int level = 1;
};

// Each step names the child's place among its siblings too: the order of siblings is the order
// they are drawn in.
std::string pathOf(gf::GameObject* go) {
  std::string path;
  for (gf::GameObject* at = go; at; at = at->parentObject()) {
    std::string step = at->name;
    if (gf::GameObject* up = at->parentObject()) {
      const auto siblings = up->childObjects();
      step = std::to_string(std::find(siblings.begin(), siblings.end(), at) - siblings.begin()) + ":" + step;
    }
    path = path.empty() ? step : step + "/" + path;
  }
  return path;
}

std::vector<std::string> screenList() {
  std::vector<std::string> names;
  std::stringstream all(screenNames());
  for (std::string name; std::getline(all, name, ',');) {
    name.erase(0, name.find_first_not_of(' '));
    if (!name.empty()) names.push_back(name);
  }
  return names;
}

// The sorted lines of one screen: sorted, so that two elements of the same path compare by place.
std::vector<std::string> recordScreen(const std::string& screen, int level, bool shownOnly,
                                      const CommonOptions& common) {
  CommonOptions options = common;
  ScratchFolder scratch;
  options.dataDir = scratch.path().string();
  options.seed = 1;
  SessionOptions run = sessionOptions(options, true);
  run.askConsent = screen == "consent";
  GameSession session(run);
  if (auto* render = gf::RenderSystem::instance()) render->setDrawing(false);
  session.bootToHome();
  std::string problem = driveToScreen(screen, level);
  if (!problem.empty()) throw BadInput(screen + ": " + problem);
  session.engine().runFrames(30);
  std::vector<std::string> lines;
  for (gf::GameObject* go : session.engine().objects()) {
    if (!go || go->isDestroyPending()) continue;
    auto* rect = dynamic_cast<gf::RectTransform*>(&go->transform());
    if (!rect || (shownOnly && !go->activeInHierarchy())) continue;
    gf::Rect r = rect->worldRect();
    char numbers[96];
    std::snprintf(numbers, sizeof numbers, "%.2f,%.2f,%.2f,%.2f", r.x, r.y, r.w, r.h);
    lines.push_back(screen + " " + pathOf(go) + " " + numbers + (go->activeInHierarchy() ? " shown" : " hidden"));
  }
  std::sort(lines.begin(), lines.end());
  return lines;
}

std::vector<std::string> readLines(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw BadInput("cannot read " + path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Prints the first few lines of each side that the other lacks.
int compare(const std::vector<std::string>& stored, const std::vector<std::string>& now, const std::string& path) {
  if (stored == now) {
    std::printf("%zu element rectangles as in %s.\n", now.size(), path.c_str());
    return 0;
  }
  std::vector<std::string> gone, added;
  std::set_difference(stored.begin(), stored.end(), now.begin(), now.end(), std::back_inserter(gone));
  std::set_difference(now.begin(), now.end(), stored.begin(), stored.end(), std::back_inserter(added));
  std::fprintf(stderr, "The layout differs from %s: %zu lines gone, %zu new.\n", path.c_str(), gone.size(),
               added.size());
  for (size_t i = 0; i < gone.size() && i < 10; ++i) std::fprintf(stderr, "- %s\n", gone[i].c_str());
  for (size_t i = 0; i < added.size() && i < 10; ++i) std::fprintf(stderr, "+ %s\n", added[i].c_str());
  return 1;
}

int runLayout(const LayoutArgs& args, const CommonOptions& common) {
  if (args.out.empty() == args.check.empty()) throw BadInput("give one of --out and --check");
  const std::vector<std::string> screens = args.screens.empty() ? screenList() : args.screens;
  std::vector<std::string> lines;
  for (size_t i = 0; i < screens.size(); ++i) {
    std::fprintf(stderr, "\r[%zu/%zu] %-16s", i + 1, screens.size(), screens[i].c_str());
    for (std::string& line : recordScreen(screens[i], args.level, args.shownOnly, common))
      lines.push_back(std::move(line));
  }
  std::fprintf(stderr, "\n");
  std::sort(lines.begin(), lines.end());
  if (!args.check.empty()) return compare(readLines(args.check), lines, args.check);
  std::ofstream out(args.out);
  if (!out) throw BadInput("cannot write " + args.out);
  for (const std::string& line : lines) out << line << '\n';
  std::printf("Wrote %s: %zu elements on %zu screens.\n", args.out.c_str(), lines.size(), screens.size());
  return 0;
}

}  // namespace

GLASSFALL_COMMAND("layout", "Write the world rectangle of every UI element on each game screen",
                  [](CLI::App& sub, CommonOptions& common) -> std::function<int()> {
                    auto args = std::make_shared<LayoutArgs>();
                    sub.add_option("--out", args->out, "Text file to write");
                    sub.add_option("--check", args->check, "Stored record to compare with instead of writing one");
                    sub.add_flag("--shown", args->shownOnly, "Only the elements shown on each screen");
                    sub.add_option("--screen", args->screens, "Only this screen (may repeat): " + screenNames());
                    sub.add_option("--level", args->level,
                                   "Level of the gameplay, lost and complete screens (default 1)");
                    return [args, &common] { return runLayout(*args, common); };
                  });

}  // namespace glassfall
