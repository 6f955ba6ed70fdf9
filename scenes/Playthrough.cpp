#include "scenes/Playthrough.h"

#include <cstdio>

#include "canvas/GameCanvasControl.h"
#include "core/GameManager.h"
#include "core/LevelControl.h"
#include "core/Level_json_manager.h"
#include "core/PrefKeys.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "scenes/GameSession.h"
#include "scenes/LevelAutoplay.h"
#include "scenes/LevelLoader.h"
#include "screens/complete/LevelCompletePanelControl.h"
#include "screens/home/HomePanelControl.h"
#include "services/popup/AndriodPopUpPanel.h"

namespace glassfall {

namespace {

gf::Engine& engine() { return gf::Engine::get(); }
int activeScene() { return engine().scenes().activeSceneIndex(); }
bool decided() { return GameManager::Instance && GameManager::Instance->LevelOver; }
constexpr int kAttempts = 3;

// Runs frames until `done` holds or `seconds` of unscaled time have passed.
template <class Done>
bool runUntil(Done done, double seconds) {
  for (double t = 0; !done(); t += engine().time().unscaledDeltaTime) {
    if (t >= seconds) return false;
    engine().runFrame();
  }
  return true;
}

// The level that just loaded, played with the drops its file records.
PlaythroughLevel playLoaded(int level) {
  PlaythroughLevel r;
  r.level = level;
  LevelInfo info = LevelLoader::readInfo(level);
  const double started = engine().time().time;
  for (const AutoplayDrop& d : info.solution) {  // a timing level's drops keep their moment
    if (decided()) break;
    LevelAutoplay::dropAt(d.x, d.wait);
  }
  const double lastDrop = engine().time().time;
  while (!decided() && engine().time().time - lastDrop < info.solutionSeconds + 10) engine().runFrame();
  r.seconds = engine().time().time - started;
  LevelControl* control = LevelControl::Instance.get();
  r.ballsDropped = control ? control->ballDropped : 0;
  r.won = decided() && GameManager::allGlassesTaken();
  if (r.won && control) r.stars = GameManager::starsFor(control->ballRequired, control->ballDropped);
  return r;
}

// Some finished levels ask for a review; a player who would rather play on says "later".
void answerReviewPrompt() {
  GameCanvasControl* canvas = GameCanvasControl::Instance.get();
  auto* popUp = canvas && canvas->AndriodPopUp ? canvas->AndriodPopUp->getComponent<AndriodPopUpPanel>() : nullptr;
  if (!popUp || !popUp->reviewShowing()) return;
  popUp->LaterButtonPressed();
  runUntil([popUp] { return !popUp->isOpen(); }, 3);
}

std::string notShipped(int level) { return "level " + std::to_string(level) + " has not shipped yet"; }

}  // namespace

bool PlaythroughReport::allWon() const {
  for (const auto& l : levels)
    if (!l.won) return false;
  return !levels.empty();
}

int PlaythroughReport::retried() const {
  int n = 0;
  for (const auto& l : levels) n += l.attempts > 1 ? 1 : 0;
  return n;
}

std::string PlaythroughReport::json() const {
  int won = 0;
  for (const auto& l : levels) won += l.won ? 1 : 0;
  char buf[512];
  std::snprintf(buf, sizeof buf,
                "{\"played\":%zu,\"won\":%d,\"retried\":%d,\"currentLevel\":%d,\"stars\":%d,\"finishedGame\":%s,"
                "\"stopped\":\"%s\"}",
                levels.size(), won, retried(), currentLevel, stars, finishedGame ? "true" : "false",
                stoppedBecause.c_str());
  return buf;
}

void Playthrough::startAt(int level) {
  if (Level_json_manager* progress = Level_json_manager::Instance.get()) {
    auto& entries = progress->mainObject.Level_Info;
    for (int i = 1; i <= level && i <= int(entries.size()); ++i) entries[i - 1].Level_Progress_Status = 1;
    progress->save();  // one write for the lot
  }
  Keys::CurrentLevel.set(level);
}

PlaythroughReport Playthrough::run(int lastLevel, const std::function<void(const PlaythroughLevel&)>& onLevel,
                                   unsigned long long seed) {
  PlaythroughReport report;
  auto finish = [&](std::string why) {
    report.stoppedBecause = std::move(why);
    report.currentLevel = Keys::CurrentLevel.get();
    if (Level_json_manager* progress = Level_json_manager::Instance.get())
      report.stars = progress->GetTotalNumberOfStars();
    return report;
  };
  if (activeScene() != 0 || !HomePanelControl::Instance) return finish("the game is not at its home screen");

  // Before each press that loads a level: the level is the stored current one.
  auto reseed = [seed] { gf::Random::seed(seed * 1000003ull + uint64_t(Keys::CurrentLevel.get())); };
  reseed();
  HomePanelControl::Instance->OnPlayButtonPressed();
  int loads = 0;
  gf::Subscription counting = engine().scenes().sceneLoaded.subscribe([&loads](gf::Scene&) { ++loads; });
  int from = 0;  // the scene play comes from: home, then each level in turn
  for (;;) {
    lastLevelLoadError().clear();
    if (!runUntil([&] { return activeScene() != from && !engine().scenes().hasPendingLoad(); }, 3))
      return finish(from == 0 ? notShipped(Keys::CurrentLevel.get()) : "Next loaded nothing");
    if (!lastLevelLoadError().empty()) return finish(lastLevelLoadError());
    const int level = activeScene();
    if (level == 0) return finish(notShipped(Keys::CurrentLevel.get()));  // Next went home

    PlaythroughLevel played = playLoaded(level);
    // A player who loses tries again: the retry button of a lost level, the small one of a level
    // still undecided.
    while (!played.won && played.attempts < kAttempts) {
      const int attempt = played.attempts + 1, loadsBefore = loads;
      gf::Random::seed(seed * 1000003ull + uint64_t(level) + 7919ull * uint64_t(attempt));
      if (GameCanvasControl* canvas = GameCanvasControl::Instance.get()) canvas->ReloadLevel(!decided());
      if (!runUntil([&] { return loads > loadsBefore && !engine().scenes().hasPendingLoad(); }, 3) ||
          activeScene() != level)
        return finish("Retry did not load level " + std::to_string(level) + " again");
      played = playLoaded(level);
      played.attempts = attempt;
    }
    report.levels.push_back(played);
    if (onLevel) onLevel(played);
    if (!played.won)
      return finish("level " + std::to_string(level) + " was not won by its recorded drops in " +
                    std::to_string(kAttempts) + " tries");

    auto ceremonyOver = [] {
      auto* panel = LevelCompletePanelControl::Instance.get();
      return panel && panel->ceremonyFinished();
    };
    if (!runUntil(ceremonyOver, 15))
      return finish("the level-complete panel of level " + std::to_string(level) + " did not finish");
    if (Keys::CurrentLevel.get() <= level) {
      report.finishedGame = Keys::CurrentLevel.get() == 1;
      return finish(report.finishedGame ? "the last level is won: the game starts again at level 1"
                                        : "the current level did not advance");
    }
    answerReviewPrompt();
    if (lastLevel > 0 && level >= lastLevel)
      return finish("stopped after level " + std::to_string(level) + " as asked");
    reseed();
    LevelCompletePanelControl::Instance->OnNextButtonPressed();
    from = level;
  }
}

}  // namespace glassfall
