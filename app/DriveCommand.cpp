// glassfall drive [--data-dir DIR] [--size WxH] [--verbose] SCRIPT
// Plays the whole game from a script, headless on the virtual clock, through the same pointer and
// key events a player's fingers and keyboard make. A bad step, or a press with nothing to press,
// ends it with exit 2; an expectation that does not hold ends it with exit 1.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Command.h"
#include "app/DriveScript.h"
#include "app/GameRunner.h"
#include "app/ScratchFolder.h"
#include "core/PrefKeys.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Element.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/GameSession.h"
#include "screens/complete/ShowCoin.h"

namespace glassfall {

namespace {

struct DriveArgs {
  std::string script;
  bool verbose = false;
};

// An expectation that did not hold: exit 1.
struct ExpectFailed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Runs of white space as one space, no space at the ends: "FREE \nPRIZE" reads "FREE PRIZE".
std::string normalised(const std::string& s) {
  std::string out;
  bool space = false;
  for (char c : s) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      space = !out.empty();
      continue;
    }
    if (space) out += ' ';
    space = false;
    out += c;
  }
  return out;
}

std::string upper(std::string s) {
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

float groupAlpha(gf::GameObject* go) {
  float a = 1;
  for (gf::Transform* t = &go->transform(); t; t = t->parent())
    if (auto* group = t->gameObject()->getComponent<gf::CanvasGroup>(); group && group->isActiveAndEnabled())
      a *= group->alpha;
  return a;
}

class Driver {
 public:
  Driver(GameSession& session, const DriveScript& script, bool verbose)
      : session_(session), script_(script), verbose_(verbose) {}

  void run() {
    for (const DriveStep& step : script_.steps()) {
      current_ = &step;
      if (verbose_) std::printf("%8.2f s  line %d: %s\n", clock_, step.line, step.source.c_str());
      runStep(step);
    }
  }
  double seconds() const { return clock_; }

 private:
  gf::Engine& engine() { return session_.engine(); }

  [[noreturn]] void bad(const std::string& why) const {
    throw BadInput(script_.fileName() + ":" + std::to_string(current_->line) + ": " + why);
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine().runFrame();
      clock_ += engine().time().unscaledDeltaTime;
    }
  }
  void advance(double seconds) {
    int n = std::max(1, int(seconds * 60 + 0.5));
    frames(n);
  }

  // Canvas pixels (origin top-left, y down) to screen pixels (origin bottom-left, y up).
  gf::Vec2 toScreen(float x, float y) const {
    float w = float(session_.engine().screenWidth()), h = float(session_.engine().screenHeight());
    return {x * w / DriveScript::kCanvasWidth, h - y * h / DriveScript::kCanvasHeight};
  }

  void tapAt(gf::Vec2 p) {
    gf::ScriptedPointer::down(p);
    frames(2);
    gf::ScriptedPointer::up(p);
    frames(2);
  }

  void runStep(const DriveStep& s) {
    using Kind = DriveStep::Kind;
    switch (s.kind) {
      case Kind::Press: press(s.text); break;
      case Kind::Tap: tapAt(toScreen(s.numbers[0], s.numbers[1])); break;
      case Kind::Hover:
        gf::ScriptedPointer::move(toScreen(s.numbers[0], s.numbers[1]));
        frames(2);
        break;
      case Kind::Drag: drag(s.numbers); break;
      case Kind::Key:
        gf::Input::pushKey(s.text, true);
        frames(1);
        gf::Input::pushKey(s.text, false);
        frames(1);
        break;
      case Kind::Wait: advance(s.numbers[0]); break;
      case Kind::Set: set(s.text, s.value); break;
      case Kind::Shot: shot(s.text); break;
      case Kind::Expect: expect(s.text); break;
      case Kind::Absent: absent(s.text); break;
    }
  }

  void drag(const std::vector<float>& n) {
    gf::Vec2 from = toScreen(n[0], n[1]), to = toScreen(n[2], n[3]);
    int steps = std::max(2, int(n[4] * 60 + 0.5f));
    gf::ScriptedPointer::down(from);
    frames(2);  // the press lands, then whatever takes the drag sees it held
    for (int i = 1; i <= steps; ++i) {
      gf::ScriptedPointer::move(gf::lerp(from, to, float(i) / steps));
      frames(1);
    }
    gf::ScriptedPointer::up(to);
    frames(2);
  }

  // ---- press ----

  struct Candidate {
    gf::Button* button;
    std::string why;  // empty: it can be pressed
  };

  static bool labelled(gf::GameObject* go, const std::string& wanted) {
    for (gf::Text* t : go->getComponentsInChildren<gf::Text>())
      if (t->isActiveAndEnabled() && upper(normalised(t->text)) == wanted) return true;
    return false;
  }

  std::string whyNotPressable(gf::Button* b) {
    gf::GameObject* go = b->gameObject();
    if (!b->isInteractable()) return "it is not interactable";
    gf::RectTransform* rt = gf::rectOf(go);
    if (!rt) return "it is not a UI element";
    gf::Rect r = rt->worldRect();
    if (r.w < 1 || r.h < 1) return "it is shrunk to nothing";
    gf::Vec2 c = r.center();
    if (c.x < 0 || c.y < 0 || c.x > engine().screenWidth() || c.y > engine().screenHeight())
      return "it is off the screen";
    gf::EventSystem* events = gf::EventSystem::instance();
    gf::GameObject* hit = events ? events->raycast(c) : nullptr;
    if (!hit || !hit->transform().isChildOf(&go->transform()))
      return "it is covered by " + (hit ? "\"" + hit->name + "\"" : std::string("nothing that takes a touch"));
    return {};
  }

  void press(const std::string& name) {
    const std::string wanted = upper(normalised(name));
    std::vector<Candidate> found;
    for (gf::Button* b : gf::GameObject::findObjectsOfType<gf::Button>()) {
      if (!b->isActiveAndEnabled()) continue;
      gf::GameObject* go = b->gameObject();
      if (go->name != name && !labelled(go, wanted)) continue;
      found.push_back({b, whyNotPressable(b)});
    }
    std::vector<gf::Button*> pressable;
    for (const Candidate& c : found)
      if (c.why.empty()) pressable.push_back(c.button);
    if (pressable.empty()) {
      if (found.empty()) bad("press " + name + ": no active button is named or labelled \"" + name + "\"");
      std::string reasons;
      for (const Candidate& c : found) reasons += "\n  \"" + c.button->gameObject()->name + "\": " + c.why;
      bad("press " + name + ": no button \"" + name + "\" can be pressed now:" + reasons);
    }
    if (pressable.size() > 1) {
      std::string names;
      for (gf::Button* b : pressable) names += " \"" + b->gameObject()->name + "\"";
      bad("press " + name + ": " + std::to_string(pressable.size()) + " buttons match (" + names +
          " ); press one by its object name");
    }
    gf::GameObject* go = pressable.front()->gameObject();
    gf::Ref<gf::GameObject> target(go);
    tapAt(gf::rectOf(go)->worldRect().center());
    // A press acts when its animation ends; wait for it (never more than a second).
    for (int i = 0; i < 60 && target && gf::Tweens::isTweening(&target->transform()); ++i) frames(1);
    frames(1);
  }

  // ---- set, shot, expect ----

  void set(const std::string& key, const std::string& value) {
    const PrefKeyInfo* info = Keys::describe(key);
    if (info && info->type == PrefType::Int)
      gf::Prefs::setInt(key, std::stoi(value));
    else
      gf::Prefs::setString(key, value);
    // Counters on screen show a balance written behind the game's back at once.
    for (ShowCoin* counter : gf::GameObject::findObjectsOfType<ShowCoin>()) counter->ShowImmediate();
    frames(1);
  }

  void shot(const std::string& file) {
    auto* render = gf::RenderSystem::instance();
    if (!render) bad("shot: nothing is drawn");
    std::filesystem::path path(file);
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::string error;
    if (!render->renderer().savePng(file, &error)) bad("shot " + file + ": " + error);
    if (verbose_) std::printf("           wrote %s\n", file.c_str());
  }

  // Whether something that takes touches (a panel, a dim, a button) is drawn over p above `go`.
  static bool covered(gf::GameObject* go, gf::Vec2 p) {
    gf::EventSystem* events = gf::EventSystem::instance();
    gf::GameObject* hit = events ? events->raycast(p) : nullptr;
    if (!hit || go->transform().isChildOf(&hit->transform())) return false;
    return hit->transform().siblingPath() > go->transform().siblingPath();
  }

  // Labels a player can see: active, not transparent, not shrunk away, on the screen, with
  // nothing drawn over their middle.
  std::vector<std::string> visibleLabels() {
    std::vector<std::string> out;
    float w = float(engine().screenWidth()), h = float(engine().screenHeight());
    for (gf::Text* t : gf::GameObject::findObjectsOfType<gf::Text>()) {
      if (!t->isActiveAndEnabled() || t->text.empty()) continue;
      if (t->color.a * groupAlpha(t->gameObject()) < 0.05f) continue;
      gf::RectTransform* rt = gf::rectOf(t->gameObject());
      if (!rt) continue;
      gf::Vec3 s = rt->lossyScale();
      if (std::abs(s.x) < 0.01f || std::abs(s.y) < 0.01f) continue;
      gf::Vec2 c = rt->worldRect().center();
      if (c.x < 0 || c.y < 0 || c.x > w || c.y > h || covered(t->gameObject(), c)) continue;
      out.push_back(normalised(t->text));
    }
    return out;
  }

  void expect(const std::string& text) {
    const std::string wanted = normalised(text);
    std::vector<std::string> labels = visibleLabels();
    for (const std::string& l : labels)
      if (l.find(wanted) != std::string::npos) return;
    std::string seen;
    for (const std::string& l : labels) seen += (seen.empty() ? "\"" : ", \"") + l + "\"";
    throw ExpectFailed(script_.fileName() + ":" + std::to_string(current_->line) + ": expect " + text +
                       ": no label on screen shows it; on screen: " + (seen.empty() ? "none" : seen));
  }

  void absent(const std::string& text) {
    const std::string unwanted = normalised(text);
    for (const std::string& l : visibleLabels())
      if (l.find(unwanted) != std::string::npos)
        throw ExpectFailed(script_.fileName() + ":" + std::to_string(current_->line) + ": absent " + text +
                           ": the label \"" + l + "\" shows it");
  }

  GameSession& session_;
  const DriveScript& script_;
  bool verbose_;
  const DriveStep* current_ = nullptr;
  double clock_ = 0;
};

int runDrive(const DriveArgs& args, const CommonOptions& common) {
  DriveScript script;
  try {
    script = DriveScript::load(args.script);
  } catch (const DriveScriptError& e) {
    throw BadInput(e.what());
  }
  CommonOptions options = common;
  std::unique_ptr<ScratchFolder> scratch;
  if (options.dataDir.empty()) {
    scratch = std::make_unique<ScratchFolder>();
    options.dataDir = scratch->path().string();
  }
  if (options.seed < 0) options.seed = 1;  // the same run every time
  SessionOptions session = sessionOptions(options, /*headless=*/true);
  gf::Input::reset();
  GameSession game(session);
  game.bootToHome();
  Driver driver(game, script, args.verbose);
  try {
    driver.run();
  } catch (const ExpectFailed& e) {
    std::fprintf(stderr, "glassfall drive: %s\n", e.what());
    return 1;
  }
  std::printf("%s: %zu steps done, %.2f s of game time.\n", script.fileName().c_str(), script.steps().size(),
              driver.seconds());
  return 0;
}

}  // namespace

GLASSFALL_COMMAND("drive", "Play the game headless from a script of presses, taps, drags, keys, waits and checks",
                  [](CLI::App& sub, CommonOptions& common) -> std::function<int()> {
                    auto args = std::make_shared<DriveArgs>();
                    sub.add_option("script", args->script, "Script file, one step a line")->required();
                    sub.add_option("--data-dir", common.dataDir, "Data folder (default: a fresh scratch folder)");
                    sub.add_option("--size", common.size, "Screen size, WxH (default 540x960)");
                    sub.add_option("--seed", common.seed, "Random seed (default 1)");
                    sub.add_flag("--verbose,-v", args->verbose, "Print each step as it runs");
                    return [args, &common] { return runDrive(*args, common); };
                  });

}  // namespace glassfall
