#pragma once
// Per-level progress (unlocked or not, best stars) kept in memory as one record and on disk as
// "Level_Info.json" in the data folder. A plain class: the persistent Level_json_manager behaviour
// is this plus its place in the scene; tools and tests use it directly.
//
// The file is the compact JSON of the root record, fields in record order, UTF-8 without a BOM:
//   {"Level_Info":[{"Level_Name":"L1","Level_Progress_Status":1,"Level_Star_Number":3},...]}
// Entry i (from 0) is level i + 1; levels are found by position, never by name.
//
// Crash safety across the two files: every save first commits a compact copy of the progress to
// the key/value store (with the fingerprints of the file it replaces and of the file it writes),
// in the same store transaction as any store values that belong with it (the coins and current
// level of a finished level), and only then replaces the file. A start that finds the file one
// save behind the store completes it from the copy; a file that cannot be read at all is rebuilt
// from the copy. So after a crash at any instant the two files show the state before a save or
// after it, never a mix.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameFacts.h"

namespace gf {
class KeyValueStore;
}

namespace glassfall {

// One level's entry, fields in file order.
struct InnerObjectData {
  std::string Level_Name;         // "L" + level number
  int Level_Progress_Status = 0;  // 0 locked, 1 unlocked
  int Level_Star_Number = 0;      // best stars, 0..3; passed when above 0
  bool operator==(const InnerObjectData&) const = default;
};

struct MainObjectData {
  std::vector<InnerObjectData> Level_Info;
  bool operator==(const MainObjectData&) const = default;
};

class LevelProgress {
 public:
  static constexpr const char* kFileName = "Level_Info.json";
  // Far above what a file of the game's levels takes (about 30 kB for all of them): more is not a
  // progress file, and is never read whole.
  static constexpr std::size_t kMaxFileBytes = 1 << 20;

  // How the last CreateLevelInfoJson found the file.
  enum class Outcome {
    NotRun,
    Loaded,     // whole and long enough (entries beyond the last level are dropped, the file as
                // found kept aside)
    Extended,   // fewer entries than levels: grown, nothing dropped
    Created,    // no file: built from the older per-level star keys (a new player has none)
    Recovered,  // unreadable or not a progress file: kept aside, rebuilt from the store
    Completed,  // one save behind the store (a crash between the two): finished from the store's copy
  };
  struct StartReport {
    Outcome outcome = Outcome::NotRun;
    std::filesystem::path keptAside;  // where the file as found now lives (a bad, short or corrected
                                      // one); empty if none (or it could not be kept)
    std::string problem;              // why the file was not usable as it stood
  };

  // What read() made of a file's text.
  struct ReadResult {
    std::optional<MainObjectData> data;    // null: nothing usable at all
    std::vector<std::string> corrections;  // values brought into range, mistyped fields, lost entries
    bool salvaged = false;                 // not a whole progress file: the entries that could be read
    size_t dropped = 0;                    // entries beyond the last level, left out
    std::string why;                       // when data is null
  };

  // Without a data folder nothing is read or written: the progress lives in memory only.
  LevelProgress() = default;
  LevelProgress(std::filesystem::path dataFolder, gf::KeyValueStore* store, int totalLevel = kLevelCount);

  // The data folder and the key/value store that keeps the crash-safe copy; before CreateLevelInfoJson.
  void setLocation(std::filesystem::path dataFolder, gf::KeyValueStore* store);
  gf::KeyValueStore* store() const { return store_; }
  bool hasLocation() const { return !dataFolder_.empty(); }
  std::filesystem::path filePath() const;

  int totalLevel = kLevelCount;  // the game manager's number of levels

  MainObjectData mainObject;                // empty until CreateLevelInfoJson
  InnerObjectData innerObject;              // not used
  std::string jsonString;                   // last JSON text read or written
  std::vector<InnerObjectData> objectList;  // working list of a build or rebuild

  static InnerObjectData createSubObject(std::string Level_Name, int Level_Progress_Status, int Level_Star_Taken);

  // Load, create, extend or recover the file, then open level 1 (and 301 when 300 is open).
  // Writes the file only when its bytes change.
  void CreateLevelInfoJson();

  // Levels outside 1..entries read as locked; setters ignore them and return false.
  int GetLevelProgressStatus(int levelNumber) const;
  // Stores 1 for any value above 0, else 0. True once the file holds the new state.
  bool SetLevelProgressStatus(int levelNumber, int ProgressStatus);
  // 1 when the level has no entry (nothing loaded yet, or out of range).
  int GetLevelStarTaken(int levelNumber) const;
  // Kept within 0..3. True once the file holds the new state.
  bool SetLevelStarTaken(int levelNumber, int numberOfStar);

  int GetNumberOfLevelUnlocked() const;  // over levels 1..totalLevel
  int GetNumberOfLevelPassed() const;
  // Inclusive ranges, cut to the levels that have entries; 0 when lower > higher.
  int GetNumberOfLevelPassedRange(int lowerLevelNumber, int higherLevelNumber) const;
  int GetNumberOfStarsRange(int lowerLevelNumber, int higherLevelNumber) const;
  int GetTotalNumberOfStars() const;

  bool unlockAllLevels();  // one write for the lot
  bool ResetAllLevels();   // totalLevel fresh entries, all locked; level 1 opens at the next start

  // Applies `edit` to the progress and saves it together with `storeWrites` (calls that set store
  // values), all or nothing across the store and the file. Without a change to the progress only
  // `storeWrites` run, in one store transaction.
  bool change(const std::function<void(MainObjectData&)>& edit, const std::function<void()>& storeWrites);

  // Serialises mainObject to jsonString and saves it (see above). On failure the state stays in
  // memory, marked unsaved, and the next save writes all of it; while the store cannot be written
  // the file is left alone too, so the two never part.
  bool save(const std::function<void()>& storeWrites = {});
  bool hasUnsavedChanges() const { return unsaved_; }
  const std::string& lastSaveError() const { return lastSaveError_; }
  const StartReport& startReport() const { return startReport_; }

  static std::string serialise(const MainObjectData& data);
  // Reads as much of a progress file as can be trusted. Missing fields read as their defaults;
  // values out of range are brought into range and a field of the wrong type reads as its default,
  // each noted in `corrections`; entries beyond `levelCount` are left out (`dropped`). Text that is
  // not JSON, or has no (or an empty) "Level_Info" array, gives the entries that can still be read
  // one by one (`salvaged`), or none.
  static ReadResult read(std::string_view text, int levelCount = kLevelCount);
  // The progress when read() found a whole file (corrections allowed), else null with the reason.
  static std::optional<MainObjectData> parse(std::string_view text, std::string* why = nullptr,
                                             int levelCount = kLevelCount);

 private:
  InnerObjectData* entry(int levelNumber);
  const InnerObjectData* entry(int levelNumber) const;
  int entriesUpTo(int levelNumber) const;
  void buildFromStore();
  void extendTo(int count);
  void openLevelsUpTo(int levelNumber);
  int highestLevelKnownToStore() const;
  void keepAside(const std::optional<std::string>& contents);
  void keepCopyAside(const std::string& contents);
  bool adoptStoreCopy(const std::optional<std::string>& text, bool unusable);
  void writeStoreCopy(std::uint64_t fileHash);
  bool commit();

  std::filesystem::path dataFolder_;
  gf::KeyValueStore* store_ = nullptr;
  std::uint64_t diskHash_ = 0;  // fingerprint of the file as last read or written; 0: none
  bool unsaved_ = false;
  bool mayReplaceFile_ = true;  // false while a bad file could not be kept aside
  std::string lastSaveError_;
  StartReport startReport_;
};

}  // namespace glassfall
