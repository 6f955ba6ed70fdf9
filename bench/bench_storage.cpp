// The key/value store: a write is committed to disk before it returns; a read comes from memory.
// The level-complete booking across the store and the progress file, and a start of the progress.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/GameFacts.h"
#include "core/LevelBooking.h"
#include "core/LevelProgress.h"
#include "engine/storage/KeyValueStore.h"

namespace {

std::filesystem::path freshFolder() {
  auto dir = std::filesystem::temp_directory_path() / "glassfall-bench-store";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

void BM_StoreWrite(benchmark::State& state) {
  auto dir = freshFolder();
  {
    gf::KeyValueStore store(gf::KeyValueStore::fileIn(dir));
    int v = 0;
    for (auto _ : state) store.setInt("Coin", ++v);
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StoreWrite)->Unit(benchmark::kMicrosecond);

void BM_StoreRead(benchmark::State& state) {
  auto dir = freshFolder();
  {
    gf::KeyValueStore store(gf::KeyValueStore::fileIn(dir));
    store.setInt("Coin", 120);
    for (auto _ : state) benchmark::DoNotOptimize(store.getInt("Coin"));
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StoreRead);

}  // namespace

// Winning a level: the coins, current level and the store's copy of the progress in one
// transaction, then the progress file replaced whole (about 28 kB), each flushed to disk.
void BM_LevelBooking(benchmark::State& state) {
  auto dir = freshFolder();
  {
    gf::KeyValueStore store(gf::KeyValueStore::fileIn(dir));
    glassfall::LevelProgress progress(dir, &store);
    progress.CreateLevelInfoJson();
    int level = 1;
    for (auto _ : state) {
      glassfall::LevelBooking::book(&progress, store, level, 3, glassfall::kSceneCount, glassfall::kLevelCount);
      level = level % 399 + 1;
      if (level == 1) progress.ResetAllLevels();
    }
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LevelBooking)->Unit(benchmark::kMillisecond);

// What a start of the game pays to read, check and (when the store's copy agrees) keep the
// progress file.
void BM_ProgressStart(benchmark::State& state) {
  auto dir = freshFolder();
  {
    gf::KeyValueStore store(gf::KeyValueStore::fileIn(dir));
    glassfall::LevelProgress first(dir, &store);
    first.CreateLevelInfoJson();
    for (auto _ : state) {
      glassfall::LevelProgress p(dir, &store);
      p.CreateLevelInfoJson();
      benchmark::DoNotOptimize(p.GetTotalNumberOfStars());
    }
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ProgressStart)->Unit(benchmark::kMicrosecond);
