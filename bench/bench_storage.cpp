// The key/value store: a write is committed to disk before it returns; a read comes from memory.
#include <benchmark/benchmark.h>

#include <filesystem>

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
