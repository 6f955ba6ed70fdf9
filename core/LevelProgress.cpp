#include "core/LevelProgress.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>
#include <system_error>

#include "core/PrefKeys.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFileWriter.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/StorageError.h"

namespace glassfall {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr int kMaxStars = 3;

std::string levelName(int levelNumber) {
  std::string name = "L";
  name += std::to_string(levelNumber);
  return name;
}

// A file name beside the progress file that nothing uses yet: Level_Info.corrupt-<UTC time>.json.
fs::path unusedAsideName(const fs::path& file) {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  ::gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  const std::string base = file.stem().string() + ".corrupt-" + stamp;
  std::error_code ec;
  for (int n = 1;; ++n) {
    fs::path candidate = file.parent_path() / (base + (n == 1 ? "" : "-" + std::to_string(n)) + ".json");
    if (!fs::exists(fs::symlink_status(candidate, ec))) return candidate;
  }
}

// Reads an integer field; any JSON number is accepted and brought into [lo, hi]. False for a
// value that is not a number.
bool readInt(const json& object, const char* field, int lo, int hi, int& out) {
  const auto it = object.find(field);
  if (it == object.end()) return true;  // absent: the record's default
  if (!it->is_number()) return false;
  double v = 0;
  if (it->is_number_integer())
    v = static_cast<double>(it->get<std::int64_t>());
  else if (it->is_number_unsigned())
    v = static_cast<double>(it->get<std::uint64_t>());
  else
    v = it->get<double>();
  out = static_cast<int>(std::clamp(v, static_cast<double>(lo), static_cast<double>(hi)));
  return true;
}

}  // namespace

LevelProgress::LevelProgress(fs::path dataFolder, const gf::KeyValueStore* store, int levels)
    : totalLevel(levels), dataFolder_(std::move(dataFolder)), store_(store) {}

void LevelProgress::setLocation(fs::path dataFolder, const gf::KeyValueStore* store) {
  dataFolder_ = std::move(dataFolder);
  store_ = store;
}

fs::path LevelProgress::filePath() const { return hasLocation() ? dataFolder_ / kFileName : fs::path(); }

InnerObjectData LevelProgress::createSubObject(std::string Level_Name, int Level_Progress_Status,
                                               int Level_Star_Taken) {
  return {std::move(Level_Name), Level_Progress_Status, Level_Star_Taken};
}

std::string LevelProgress::serialise(const MainObjectData& data) {
  std::string out;
  out.reserve(16 + data.Level_Info.size() * 76);
  out += "{\"Level_Info\":[";
  bool first = true;
  for (const auto& e : data.Level_Info) {
    if (!first) out += ',';
    first = false;
    out += "{\"Level_Name\":";
    out += json(e.Level_Name).dump(-1, ' ', false, json::error_handler_t::replace);
    out += ",\"Level_Progress_Status\":";
    out += std::to_string(e.Level_Progress_Status);
    out += ",\"Level_Star_Number\":";
    out += std::to_string(e.Level_Star_Number);
    out += '}';
  }
  out += "]}";
  return out;
}

std::optional<MainObjectData> LevelProgress::parse(std::string_view text, std::string* why) {
  const auto fail = [why](std::string reason) -> std::optional<MainObjectData> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  json root;
  try {
    root = json::parse(text);
  } catch (const json::exception& e) {
    return fail(std::string("not valid JSON: ") + e.what());
  }
  if (!root.is_object()) return fail("the top level is not an object");
  const auto list = root.find("Level_Info");
  if (list == root.end() || !list->is_array()) return fail("no \"Level_Info\" array");

  MainObjectData data;
  data.Level_Info.reserve(list->size());
  for (size_t i = 0; i < list->size(); ++i) {
    const json& item = (*list)[i];
    const std::string where = "entry " + std::to_string(i) + " (level " + std::to_string(i + 1) + ")";
    if (!item.is_object()) return fail(where + " is not an object");
    InnerObjectData e;
    if (const auto name = item.find("Level_Name"); name != item.end()) {
      if (!name->is_string()) return fail(where + ": \"Level_Name\" is not a string");
      e.Level_Name = name->get<std::string>();
    }
    if (!readInt(item, "Level_Progress_Status", 0, 1, e.Level_Progress_Status))
      return fail(where + ": \"Level_Progress_Status\" is not a number");
    if (!readInt(item, "Level_Star_Number", 0, kMaxStars, e.Level_Star_Number))
      return fail(where + ": \"Level_Star_Number\" is not a number");
    data.Level_Info.push_back(std::move(e));
  }
  return data;
}

void LevelProgress::CreateLevelInfoJson() {
  startReport_ = {};
  objectList.clear();
  mayReplaceFile_ = true;

  std::optional<std::string> text;
  bool unusable = false;
  if (hasLocation()) {
    try {
      text = gf::tryReadWholeFile(filePath());
    } catch (const gf::StorageError& e) {
      unusable = true;
      startReport_.problem = e.what();
    }
  }

  if (text) {
    jsonString = *text;
    std::string why;
    if (auto parsed = parse(*text, &why)) {
      mainObject = std::move(*parsed);
      if (static_cast<int>(mainObject.Level_Info.size()) >= totalLevel) {
        startReport_.outcome = Outcome::Loaded;  // entries beyond the last level stay
      } else {
        extendTo(totalLevel);
        startReport_.outcome = Outcome::Extended;
      }
    } else {
      unusable = true;
      startReport_.problem = why;
    }
  } else {
    jsonString.clear();
  }

  if (unusable) {
    // Never overwrite what we could not read: it is moved aside for a person to look at, and the
    // new file starts from what the store still knows.
    keepAside(text);
    buildFromStore();
    openLevelsUpTo(highestLevelKnownToStore());
    startReport_.outcome = Outcome::Recovered;
    GF_LOG("%s: %s; rebuilt, old file kept as '%s'", filePath().c_str(), startReport_.problem.c_str(),
           startReport_.keptAside.c_str());
  } else if (!text) {
    buildFromStore();
    startReport_.outcome = Outcome::Created;
  }

  // Level 1 is always open, and an open level 300 opens level 301 as well.
  if (auto* first = entry(1)) first->Level_Progress_Status = 1;
  if (const auto* l300 = entry(300); l300 && l300->Level_Progress_Status == 1)
    if (auto* l301 = entry(301)) l301->Level_Progress_Status = 1;

  // Rewritten only when the bytes change: a whole, current file is left as it is.
  if (serialise(mainObject) != jsonString || !text) save();
}

void LevelProgress::buildFromStore() {
  // Older layout: "Level" + N held the stars of level N. Every starred level and the first
  // unstarred one are open; a new player has no such keys, so only level 1 opens.
  objectList.clear();
  bool metUnstarred = false;
  for (int n = 1; n <= totalLevel; ++n) {
    const int stars = store_ ? Keys::Level.get(*store_, n) : 0;
    int status = 0;
    if (stars > 0) {
      status = 1;
    } else if (stars == 0) {
      status = metUnstarred ? 0 : 1;
      metUnstarred = true;
    }
    objectList.push_back(createSubObject(levelName(n), status, std::clamp(stars, 0, kMaxStars)));
  }
  mainObject.Level_Info = objectList;
}

void LevelProgress::extendTo(int count) {
  objectList.clear();
  const auto& parsed = mainObject.Level_Info;
  for (int n = 1; n <= count; ++n) {
    const bool known = n <= static_cast<int>(parsed.size());
    objectList.push_back(createSubObject(levelName(n), known ? parsed[n - 1].Level_Progress_Status : 0,
                                         known ? parsed[n - 1].Level_Star_Number : 0));
  }
  mainObject.Level_Info = objectList;
}

void LevelProgress::openLevelsUpTo(int levelNumber) {
  for (int n = 1; n <= entriesUpTo(levelNumber); ++n) mainObject.Level_Info[n - 1].Level_Progress_Status = 1;
}

int LevelProgress::highestLevelKnownToStore() const {
  // Levels open from 1 without gaps (each is opened by finishing or skipping the one before), so
  // every level up to one the store shows as reached was open. "CurrentLevel" can only name an open
  // level; "ReviewLevel" is a level that was won, which opened the next one.
  if (!store_ || totalLevel <= 0) return 1;
  int highest = std::clamp(Keys::CurrentLevel.get(*store_), 0, totalLevel);
  const int review = std::clamp(Keys::ReviewLevel.get(*store_), 0, totalLevel);
  if (review > 0) highest = std::max(highest, std::min(review + 1, totalLevel));
  return highest;
}

void LevelProgress::keepAside(const std::optional<std::string>& contents) {
  const fs::path file = filePath();
  const fs::path target = unusedAsideName(file);
  std::error_code ec;
  fs::rename(file, target, ec);
  if (!ec) {
    startReport_.keptAside = target;
    return;
  }
  // A folder that refuses the rename may still take a copy.
  if (contents) {
    try {
      gf::AtomicFileWriter::write(target, *contents);
      startReport_.keptAside = target;
      return;
    } catch (const gf::StorageError&) {
    }
  }
  mayReplaceFile_ = false;
  startReport_.problem += "; it could not be kept aside (" + ec.message() + "), so it is left in place";
}

InnerObjectData* LevelProgress::entry(int levelNumber) {
  if (levelNumber < 1 || levelNumber > static_cast<int>(mainObject.Level_Info.size())) return nullptr;
  return &mainObject.Level_Info[levelNumber - 1];
}

const InnerObjectData* LevelProgress::entry(int levelNumber) const {
  return const_cast<LevelProgress*>(this)->entry(levelNumber);
}

int LevelProgress::entriesUpTo(int levelNumber) const {
  return std::clamp(levelNumber, 0, static_cast<int>(mainObject.Level_Info.size()));
}

int LevelProgress::GetLevelProgressStatus(int levelNumber) const {
  const auto* e = entry(levelNumber);
  return e ? e->Level_Progress_Status : 0;
}

bool LevelProgress::SetLevelProgressStatus(int levelNumber, int ProgressStatus) {
  auto* e = entry(levelNumber);
  if (!e) return false;
  const int status = ProgressStatus > 0 ? 1 : 0;
  if (e->Level_Progress_Status == status && !unsaved_) return true;
  e->Level_Progress_Status = status;
  return save();
}

int LevelProgress::GetLevelStarTaken(int levelNumber) const {
  const auto* e = entry(levelNumber);
  return e ? e->Level_Star_Number : 1;
}

bool LevelProgress::SetLevelStarTaken(int levelNumber, int numberOfStar) {
  auto* e = entry(levelNumber);
  if (!e) return false;
  const int stars = std::clamp(numberOfStar, 0, kMaxStars);
  if (e->Level_Star_Number == stars && !unsaved_) return true;
  e->Level_Star_Number = stars;
  return save();
}

int LevelProgress::GetNumberOfLevelUnlocked() const {
  int sum = 0;
  for (int n = 1; n <= entriesUpTo(totalLevel); ++n) sum += mainObject.Level_Info[n - 1].Level_Progress_Status;
  return sum;
}

int LevelProgress::GetNumberOfLevelPassed() const { return GetNumberOfLevelPassedRange(1, totalLevel); }

int LevelProgress::GetNumberOfLevelPassedRange(int lowerLevelNumber, int higherLevelNumber) const {
  int count = 0;
  for (int n = std::max(lowerLevelNumber, 1); n <= entriesUpTo(higherLevelNumber); ++n)
    if (mainObject.Level_Info[n - 1].Level_Star_Number > 0) ++count;
  return count;
}

int LevelProgress::GetNumberOfStarsRange(int lowerLevelNumber, int higherLevelNumber) const {
  int sum = 0;
  for (int n = std::max(lowerLevelNumber, 1); n <= entriesUpTo(higherLevelNumber); ++n)
    sum += mainObject.Level_Info[n - 1].Level_Star_Number;
  return sum;
}

int LevelProgress::GetTotalNumberOfStars() const { return GetNumberOfStarsRange(1, totalLevel); }

bool LevelProgress::unlockAllLevels() {
  bool changed = false;
  for (int n = 1; n <= entriesUpTo(totalLevel); ++n) {
    auto& e = mainObject.Level_Info[n - 1];
    changed |= e.Level_Progress_Status != 1;
    e.Level_Progress_Status = 1;
  }
  return changed || unsaved_ ? save() : true;
}

bool LevelProgress::ResetAllLevels() {
  objectList.clear();
  for (int n = 1; n <= totalLevel; ++n) objectList.push_back(createSubObject(levelName(n), 0, 0));
  // Level 1 stays playable now rather than only after the next start.
  if (!objectList.empty()) objectList[0].Level_Progress_Status = 1;
  mainObject.Level_Info = objectList;
  return save();
}

bool LevelProgress::save() {
  jsonString = serialise(mainObject);
  unsaved_ = true;
  return commit();
}

bool LevelProgress::commit() {
  if (!hasLocation()) {
    lastSaveError_ = "no data folder: progress is kept in memory only";
    return false;
  }
  if (!mayReplaceFile_) {
    lastSaveError_ = "'" + filePath().string() + "' could not be kept aside, so it is not replaced";
    return false;
  }
  try {
    gf::DataDir::create(dataFolder_);
    gf::AtomicFileWriter::write(filePath(), jsonString);
  } catch (const gf::StorageError& e) {
    lastSaveError_ = e.what();
    GF_LOG("progress not saved: %s", e.what());
    return false;
  }
  unsaved_ = false;
  lastSaveError_.clear();
  return true;
}

}  // namespace glassfall
