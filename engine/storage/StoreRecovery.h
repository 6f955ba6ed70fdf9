#pragma once
// Opens the game's key/value store so that the game always starts: a damaged store is kept aside
// and a fresh one begun with the values it still gives row by row, an unwritable one is read as it stands and the run goes on in memory,
// and with no usable folder at all the store lives in memory. The report says which happened, so
// the game can tell the player.
//
// Nothing damaged is ever deleted: a store that fails its check, a write-ahead file or index that
// is not SQLite's, a store holding values the game refuses, each is kept aside under a name of its
// own. A store that is a link out of the folder is read, never written: its values move into a
// store of the folder's own, and the link is kept aside.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/KeyValueStore.h"

namespace gf {

struct StoreOpenReport {
  enum class Outcome {
    Opened,      // the store as it was
    Repaired,    // a damaged part (the file, a journal, values, a link) kept aside under `keptAside`,
                 // what could still be read kept
    Replaced,    // nothing could be read: kept aside under `keptAside`, a fresh store begun
    ReadOnly,    // readable, not writable: its values are used, changes stay in memory
    MemoryOnly,  // no store could be opened or made: everything stays in memory
  };
  Outcome outcome = Outcome::Opened;
  std::filesystem::path keptAside;  // the store (or the first part of it) as found
  std::string problem;              // what went wrong, naming the file; empty when Opened
};

// Why a stored value is one that no run of the game can have written; empty when it is fine.
using StoredValueCheck = std::function<std::string(const KeyValueStore& store, const std::string& key)>;

class StoreRecovery {
 public:
  // `dataDir` empty: no folder could be made (its problem in `folderProblem`). Values that
  // `check` refuses are removed (they read as absent) once the store as found is kept aside.
  static std::unique_ptr<KeyValueStore> open(const std::filesystem::path& dataDir, StoreOpenReport& report,
                                             const std::string& folderProblem = {}, const StoredValueCheck& check = {});
};

}  // namespace gf
