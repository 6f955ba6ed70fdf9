// Fuzz target: one level file, built into a scene of the running game and played for a few
// physics steps. Whatever the bytes, the game reports a DataError or plays on; it never crashes,
// trips a Box2D assertion or stalls.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/serial/DataError.h"
#include "scenes/GameSession.h"
#include "scenes/LevelLoader.h"

namespace {

std::string gInput;

class FuzzWorld {
 public:
  FuzzWorld() {
    std::string folder = (std::filesystem::temp_directory_path() / "glassfall-fuzz-XXXXXX").string();
    if (!::mkdtemp(folder.data())) ::abort();
    folder_ = folder;
    glassfall::SessionOptions options;
    options.dataDir = folder_.string();
    options.seed = 1;
    options.render = false;
    session_ = std::make_unique<glassfall::GameSession>(options);
    auto& scenes = session_->engine().scenes();
    // Scene 1 is the input; scene 2 an empty level to leave it by, so the start scene's persistent
    // objects stay and each input costs only its own build.
    scenes.setProvider(
        1, 1, [](int) { glassfall::LevelLoader::build(gInput, "levels/fuzz.json"); },
        [](int) { return std::string("Fuzz"); });
    scenes.setProvider(
        2, 2, [](int) {}, [](int) { return std::string("Empty"); });
    // FUZZ_VERBOSE=1 prints why each input was refused, for looking at a corpus.
    static const bool verbose = std::getenv("FUZZ_VERBOSE") != nullptr;
    scenes.setLoadErrorHandler([](int, const std::exception& e) {
      if (verbose) std::fprintf(stderr, "%s\n", e.what());
    });
    session_->bootToHome();
  }
  ~FuzzWorld() {
    session_.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  void run(std::string text) {
    gInput = std::move(text);
    gf::Engine& engine = session_->engine();
    engine.scenes().loadScene(1);
    engine.runFrames(3);
    if (std::getenv("FUZZ_VERBOSE")) std::fprintf(stderr, "played scene %d\n", engine.scenes().activeSceneIndex());
    engine.scenes().loadScene(2);
    engine.runFrame();
  }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<glassfall::GameSession> session_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzWorld world;
  world.run(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
