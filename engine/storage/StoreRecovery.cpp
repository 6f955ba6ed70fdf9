#include "engine/storage/StoreRecovery.h"

#include <unistd.h>

#include <system_error>

#include "engine/storage/KeepAside.h"
#include "engine/storage/StorageError.h"

namespace gf {

namespace fs = std::filesystem;

namespace {

// Moves the store and its write-ahead files aside; false when the folder refuses.
bool keepAside(const fs::path& file, fs::path& target) {
  target = unusedAsideName(file, "damaged");
  std::error_code ec;
  fs::rename(file, target, ec);
  if (ec) return false;
  for (const char* suffix : {"-wal", "-shm"}) {
    fs::path side = file.string() + suffix;
    if (fs::exists(fs::symlink_status(side, ec))) fs::rename(side, target.string() + suffix, ec);
  }
  return true;
}

}  // namespace

std::unique_ptr<KeyValueStore> StoreRecovery::open(const fs::path& dataDir, StoreOpenReport& report,
                                                   const std::string& folderProblem) {
  report = {};
  const fs::path file = dataDir.empty() ? fs::path() : KeyValueStore::fileIn(dataDir);
  const auto memoryOnly = [&](std::string problem) {
    report.outcome = StoreOpenReport::Outcome::MemoryOnly;
    report.problem = std::move(problem);
    return KeyValueStore::inMemory(report.problem, file);
  };
  if (dataDir.empty()) return memoryOnly(folderProblem.empty() ? "no data folder" : folderProblem);

  std::string problem;
  try {
    auto store = std::make_unique<KeyValueStore>(file);
    if (!store->persistent()) {
      report.outcome = StoreOpenReport::Outcome::ReadOnly;
      report.problem = store->notSavingReason();
    }
    return store;
  } catch (const StorageError& e) {
    problem = e.what();
  }

  // Readable but not writable (a read-only file or folder): play on with what it holds.
  try {
    auto store = std::make_unique<KeyValueStore>(file, KeyValueStore::Access::ReadSnapshot);
    report.outcome = StoreOpenReport::Outcome::ReadOnly;
    report.problem = problem;
    return store;
  } catch (const StorageError&) {
  }

  // A file we may not even read is not ours to judge: it stays where it is.
  std::error_code ec;
  const auto status = fs::symlink_status(file, ec);
  if (fs::is_regular_file(status) && ::access(file.c_str(), R_OK) != 0) return memoryOnly(problem);

  fs::path aside;
  if (!keepAside(file, aside)) return memoryOnly(problem + "; it could not be kept aside");
  try {
    auto store = std::make_unique<KeyValueStore>(file);
    report.outcome = StoreOpenReport::Outcome::Replaced;
    report.keptAside = aside;
    report.problem = problem;
    return store;
  } catch (const StorageError& e) {
    auto store = memoryOnly(e.what());
    report.keptAside = aside;
    return store;
  }
}

}  // namespace gf
