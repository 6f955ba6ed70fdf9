#pragma once
// Per-level progress (unlocked or not, best stars) kept in memory as one record and on disk as
// "Level_Info.json" in the data folder. A plain class: the persistent Level_json_manager behaviour
// is this plus its place in the scene; tools and tests use it directly.
//
// The file is the compact JSON of the root record, fields in record order, UTF-8 without a BOM:
//   {"Level_Info":[{"Level_Name":"L1","Level_Progress_Status":1,"Level_Star_Number":3},...]}
// Entry i (from 0) is level i + 1; levels are found by position, never by name.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
  static constexpr int kTotalLevel = 400;

  // How the last CreateLevelInfoJson found the file.
  enum class Outcome {
    NotRun,
    Loaded,     // whole and long enough
    Extended,   // fewer entries than levels: grown, nothing dropped
    Created,    // no file: built from the older per-level star keys (a new player has none)
    Recovered,  // unreadable or not a progress file: kept aside, rebuilt from the store
  };
  struct StartReport {
    Outcome outcome = Outcome::NotRun;
    std::filesystem::path keptAside;  // where a bad file now lives; empty if none (or it could not be kept)
    std::string problem;              // why the file was not usable
  };

  // Without a data folder nothing is read or written: the progress lives in memory only.
  LevelProgress() = default;
  LevelProgress(std::filesystem::path dataFolder, const gf::KeyValueStore* store, int totalLevel = kTotalLevel);

  // The data folder and the key/value store the rebuild reads; before CreateLevelInfoJson.
  void setLocation(std::filesystem::path dataFolder, const gf::KeyValueStore* store);
  bool hasLocation() const { return !dataFolder_.empty(); }
  std::filesystem::path filePath() const;

  int totalLevel = kTotalLevel;  // the game manager's number of levels

  MainObjectData mainObject;             // empty until CreateLevelInfoJson
  InnerObjectData innerObject;           // not used
  std::string jsonString;                // last JSON text read or written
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

  // Serialises mainObject to jsonString and replaces the file whole. On failure the state stays in
  // memory, marked unsaved, and the next save writes all of it.
  bool save();
  bool hasUnsavedChanges() const { return unsaved_; }
  const std::string& lastSaveError() const { return lastSaveError_; }
  const StartReport& startReport() const { return startReport_; }

  static std::string serialise(const MainObjectData& data);
  // Null (with the reason in `why`) for text that is not a progress file: bad JSON, no
  // "Level_Info" array, an entry that is not an object or a field of the wrong type. Missing
  // fields read as their defaults; values out of range are brought into range.
  static std::optional<MainObjectData> parse(std::string_view text, std::string* why = nullptr);

 private:
  InnerObjectData* entry(int levelNumber);
  const InnerObjectData* entry(int levelNumber) const;
  int entriesUpTo(int levelNumber) const;
  void buildFromStore();
  void extendTo(int count);
  void openLevelsUpTo(int levelNumber);
  int highestLevelKnownToStore() const;
  void keepAside(const std::optional<std::string>& contents);
  bool commit();

  std::filesystem::path dataFolder_;
  const gf::KeyValueStore* store_ = nullptr;
  bool unsaved_ = false;
  bool mayReplaceFile_ = true;  // false while a bad file could not be kept aside
  std::string lastSaveError_;
  StartReport startReport_;
};

}  // namespace glassfall
