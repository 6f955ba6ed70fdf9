#pragma once
// Opens the game's key/value store so that the game always starts: a damaged store is kept aside
// and a fresh one begun, an unwritable one is read as it stands and the run goes on in memory,
// and with no usable folder at all the store lives in memory. The report says which happened, so
// the game can tell the player.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/storage/KeyValueStore.h"

namespace gf {

struct StoreOpenReport {
  enum class Outcome {
    Opened,      // the store as it was
    Replaced,    // could not be read: kept aside under `keptAside`, a fresh store begun
    ReadOnly,    // readable, not writable: its values are used, changes stay in memory
    MemoryOnly,  // no store could be opened or made: everything stays in memory
  };
  Outcome outcome = Outcome::Opened;
  std::filesystem::path keptAside;
  std::string problem;  // what went wrong, naming the file; empty when Opened
};

class StoreRecovery {
 public:
  // `dataDir` empty: no folder could be made (its problem in `folderProblem`).
  static std::unique_ptr<KeyValueStore> open(const std::filesystem::path& dataDir, StoreOpenReport& report,
                                             const std::string& folderProblem = {});
};

}  // namespace gf
