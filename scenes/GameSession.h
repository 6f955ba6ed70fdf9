#pragma once
// One run of the game: the engine, the data folder and store, the renderer and audio back ends,
// the scenes (start scene at 0, levels 1..kLevelCount) and every component level files may name. The
// window, the headless tools and the test harness all start the game through it.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"

namespace gf {
class DataFolderLock;
}

namespace glassfall {

struct SessionOptions {
  std::string dataDir;  // empty: the player's data folder
  long long seed = -1;  // -1: from the clock
  bool headless = true;
  int width = 540, height = 960;  // the window or picture (the game keeps its portrait screen inside)
  bool sizeAsked = false;         // the size came from the command line: it wins over the stored one
  bool render = true;             // false: no pictures at all (fast headless play)
  bool offline = false;           // every outside service unreachable
  std::string locale;             // the player's locale ("pt_BR", "ar"); empty: the desktop's
  bool askConsent = false;        // true: a first start asks for consent; false: counted as given, not stored
  // The data folder is this run's alone: another game or tool using it is waited for this long,
  // then the session fails with gf::DataFolderInUse (the game's own window does not wait).
  double folderWaitSeconds = 60;
  std::string runName = "glassfall";  // how another run that finds the folder in use names this one
};

class GameSession {
 public:
  explicit GameSession(const SessionOptions& options);
  ~GameSession();

  gf::Engine& engine() { return *engine_; }
  int levelCount() const;
  // Loads the start scene and runs until its home screen is up and the consent question is
  // settled or asked.
  // `firstFrameDrawn` runs once the start scene's first frame is drawn (start-up timing).
  void bootToHome(const std::function<void()>& firstFrameDrawn = {});
  // After a win: runs until the level-complete panel has finished its ceremony.
  void finishCeremony(double limitSeconds = 15);

 private:
  std::unique_ptr<gf::DataFolderLock> folderLock_;  // first member: released after everything else
  std::unique_ptr<gf::Engine> engine_;
};

// What the engine is told of the game (its canvas size and the name its messages open with), with
// a headless screen of `width` x `height`; the session starts its engine with this.
gf::EngineConfig gameEngineConfig(int width, int height);

// Registers level components, prefabs and scene providers on the running engine (once per engine).
void installGame();
// The message of the last level that could not be built (empty when none failed yet).
std::string& lastLevelLoadError();

}  // namespace glassfall
