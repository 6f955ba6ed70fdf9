#include "scenes/GameSession.h"

#include <chrono>
#include <cstdio>

#include "canvas/GameCanvasControl.h"
#include "core/GameFacts.h"
#include "core/GameManager.h"
#include "core/PrefKeys.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/DataError.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/StorageError.h"
#include "engine/text/Translations.h"
#include "engine/ui/EventSystem.h"
#include "platform/AnalyticsSink.h"
#include "scenes/DesktopWindow.h"
#include "scenes/LevelComponents.h"
#include "scenes/LevelLoader.h"
#include "scenes/LevelPrefabs.h"
#include "scenes/StartScene.h"
#include "screens/complete/LevelCompletePanelControl.h"
#include "services/ServiceRun.h"
#include "services/consent/GDPRConsentManager.h"
#include "services/consent/UserConsentManager.h"

namespace glassfall {

std::string& lastLevelLoadError() {
  static std::string message;
  return message;
}

void installGame() {
  registerLevelComponents();
  LevelPrefabs::install();
  auto& scenes = gf::Engine::get().scenes();
  scenes.setProvider(
      0, 0, [](int) { StartScene::build(); }, [](int) { return std::string("Start"); });
  scenes.setProvider(
      1, kLevelCount, [](int level) { LevelLoader::load(level); },
      [](int level) { return "Level" + std::to_string(level); }, LevelLoader::exists);
  scenes.setSceneCount(kSceneCount);
  // A level that cannot be built is reported and the player goes back home; the game goes on.
  scenes.setLoadErrorHandler([](int index, const std::exception& error) {
    std::fprintf(stderr, "glassfall: %s\n", error.what());
    lastLevelLoadError() = error.what();
    if (GameManager::Instance) GameManager::Instance->LevelOver = true;
    if (GameCanvasControl::Instance) {
      GameCanvasControl::Instance->Show_iOS_Native_Dialouge(gf::Translations::current().format("LEVEL {0}", {index}),
                                                            "This level could not be loaded.", "OK", false);
      GameCanvasControl::Instance->ShowHomePanel();
    }
    gf::Engine::get().scenes().loadScene(0);
  });
}

gf::EngineConfig gameEngineConfig(int width, int height) {
  gf::EngineConfig config;
  config.canvasSize = {float(kCanvasWidth), float(kCanvasHeight)};
  config.logName = kLogName;
  config.screenWidth = width;
  config.screenHeight = height;
  return config;
}

GameSession::GameSession(const SessionOptions& options) {
  gf::EngineConfig config = gameEngineConfig(options.width, options.height);
  config.headless = options.headless;
  config.screenFit = kPortraitFit;
  // The game starts whatever state its saved data is in; the start scene tells the player.
  std::filesystem::path dir;
  std::string folderProblem;
  try {
    dir = gf::DataDir::ensure(kDataFolderName, options.dataDir);
  } catch (const gf::StorageError& e) {
    folderProblem = e.what();
  }
  if (!dir.empty()) {
    const auto wait = std::chrono::milliseconds(static_cast<long long>(options.folderWaitSeconds * 1000));
    try {
      folderLock_ = gf::DataFolderLock::acquire(dir, options.runName, wait, [&](const std::string& owner) {
        std::fprintf(stderr, "glassfall: waiting for the data folder '%s', in use by %s\n", dir.c_str(),
                     owner.empty() ? "another process" : owner.c_str());
      });
    } catch (const gf::DataFolderInUse&) {
      throw;
    } catch (const gf::StorageError& e) {
      std::fprintf(stderr, "glassfall: %s; playing on without it\n", e.what());  // a broken lock file stops no game
    }
  }
  engine_ = std::make_unique<gf::Engine>(std::move(config));
  gf::Prefs::openOrRecover(dir, folderProblem, [](const gf::KeyValueStore& store, const std::string& key) {
    return Keys::refusal(store, key);
  });
  AnalyticsSink::setFolder(dir);
  beginServiceRun({options.offline, options.locale, options.askConsent});
  uint64_t seed = options.seed >= 0 ? uint64_t(options.seed)
                                    : uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
  gf::Random::seed(seed);
  if (options.render || !options.headless) {
    gf::RenderSettings render;
    render.window = !options.headless;
    render.title = kWindowTitle;
    if (render.window) configureDesktopWindow(render, options.width, options.height, options.sizeAsked);
    gf::RenderSystem::install(*engine_, render);
    decorateDesktopWindow();
  }
  gf::EventSystem::install(*engine_);
  gf::Physics2D::system();  // added up front: systems must not join while the frame loops over them
  installGame();
}

GameSession::~GameSession() {
  engine_.reset();
  gf::Prefs::close();
  AnalyticsSink::setFolder({});
}

int GameSession::levelCount() const { return LevelLoader::levelCount(); }

void GameSession::bootToHome(const std::function<void()>& firstFrameDrawn) {
  engine_->scenes().loadScene(0);
  engine_->runFrame();
  if (firstFrameDrawn) firstFrameDrawn();
  engine_->runFrames(2);
  // The cover stays up until consent is settled (0.4 s), or the window asks.
  auto waiting = [] {
    GDPRConsentManager* consent = GDPRConsentManager::Instance();
    return !consent->settled() && !UserConsentManager::Instance().window();
  };
  for (int frame = 0; frame < 180 && waiting(); ++frame) engine_->runFrame();
}

void GameSession::finishCeremony(double limitSeconds) {
  // The panel opens 1.5 s after the win; the limit guards a ceremony that never ends (the level
  // was left, or there is no panel).
  double waited = 0;
  auto finished = [] {
    auto* panel = LevelCompletePanelControl::Instance.get();
    return panel && panel->ceremonyFinished();
  };
  while (waited < limitSeconds && !finished()) {
    engine_->runFrame();
    waited += engine_->time().unscaledDeltaTime;
  }
}

}  // namespace glassfall
