#include "core/LevelProgress.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <system_error>

#include "core/PrefKeys.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFileWriter.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/KeepAside.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/StorageError.h"

namespace glassfall {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr int kMaxStars = 3;
// A progress file is an object holding an array of flat objects.
constexpr int kMaxDepth = 3;

std::string levelName(int levelNumber) {
  std::string name = "L";
  name += std::to_string(levelNumber);
  return name;
}

// FNV-1a: a fingerprint that tells one saved file from another, not a defence against forgery.
std::uint64_t fingerprint(std::string_view bytes) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  return h | 1;  // never 0, which stands for "no file"
}

// The store's copy: "1:<replaced file>:<written file>:<one digit per level>", fingerprints in
// hex, each digit status + 2 * stars.
struct StoreCopy {
  std::uint64_t replaced = 0, written = 0;
  std::vector<std::pair<int, int>> levels;  // status, stars
};

std::string encodeCopy(std::uint64_t replaced, std::uint64_t written, const MainObjectData& data) {
  char head[64];
  std::snprintf(head, sizeof head, "1:%016llx:%016llx:", static_cast<unsigned long long>(replaced),
                static_cast<unsigned long long>(written));
  std::string out = head;
  for (const auto& e : data.Level_Info)
    out += static_cast<char>('0' + e.Level_Progress_Status + 2 * e.Level_Star_Number);
  return out;
}

std::optional<StoreCopy> decodeCopy(std::string_view text) {
  if (text.size() < 37 || !text.starts_with("1:") || text[18] != ':' || text[35] != ':') return std::nullopt;
  StoreCopy copy;
  const auto hex = [](std::string_view s, std::uint64_t& out) {
    const auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), out, 16);
    return err == std::errc() && end == s.data() + s.size();
  };
  if (!hex(text.substr(2, 16), copy.replaced) || !hex(text.substr(19, 16), copy.written)) return std::nullopt;
  for (char c : text.substr(36)) {
    if (c < '0' || c > '7') return std::nullopt;
    copy.levels.emplace_back((c - '0') & 1, (c - '0') >> 1);
  }
  if (copy.levels.empty()) return std::nullopt;
  return copy;
}

// An integer field brought into [lo, hi]. Absent: the default; not a number: the default, noted.
void readInt(const json& object, const char* field, int lo, int hi, int& out, const std::string& where,
             std::vector<std::string>& corrections) {
  const auto it = object.find(field);
  if (it == object.end()) return;
  if (!it->is_number()) {
    corrections.push_back(where + ": \"" + field + "\" is not a number");
    return;
  }
  double v = 0;
  if (it->is_number_integer())
    v = static_cast<double>(it->get<std::int64_t>());
  else if (it->is_number_unsigned())
    v = static_cast<double>(it->get<std::uint64_t>());
  else
    v = it->get<double>();
  if (std::isnan(v)) v = lo;
  const double kept = std::clamp(v, static_cast<double>(lo), static_cast<double>(hi));
  out = static_cast<int>(kept);
  if (kept != v)
    corrections.push_back(where + ": \"" + field + "\" brought into " + std::to_string(lo) + ".." + std::to_string(hi));
}

InnerObjectData readEntry(const json& item, size_t index, std::vector<std::string>& corrections) {
  const std::string where = "entry " + std::to_string(index) + " (level " + std::to_string(index + 1) + ")";
  InnerObjectData e;
  if (!item.is_object()) {
    corrections.push_back(where + " is not an object");
    e.Level_Name = levelName(static_cast<int>(index + 1));
    return e;
  }
  if (const auto name = item.find("Level_Name"); name != item.end()) {
    if (name->is_string()) {
      e.Level_Name = name->get<std::string>();
    } else {
      corrections.push_back(where + ": \"Level_Name\" is not a string");
      e.Level_Name = levelName(static_cast<int>(index + 1));
    }
  }
  readInt(item, "Level_Progress_Status", 0, 1, e.Level_Progress_Status, where, corrections);
  readInt(item, "Level_Star_Number", 0, kMaxStars, e.Level_Star_Number, where, corrections);
  return e;
}

// The entries of damaged text: every flat {...} that parses, placed by its "L<n>" name when it
// has a usable one, else after the one before.
std::vector<InnerObjectData> salvageEntries(std::string_view text, int limit) {
  std::vector<InnerObjectData> out;
  std::vector<std::string> ignored;
  size_t next = 0;
  for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
    const size_t close = text.find_first_of("{}", open + 1);
    if (close == std::string_view::npos) break;
    if (text[close] == '{') continue;
    json item = json::parse(text.substr(open, close - open + 1), nullptr, false);
    if (!item.is_object() || item.empty()) continue;
    size_t index = next;
    if (const auto name = item.find("Level_Name"); name != item.end() && name->is_string()) {
      const std::string n = name->get<std::string>();
      int number = 0;
      const auto [end, err] = std::from_chars(n.data() + std::min<size_t>(1, n.size()), n.data() + n.size(), number);
      if (n.size() > 1 && n[0] == 'L' && err == std::errc() && end == n.data() + n.size() && number >= 1 &&
          number <= limit)
        index = static_cast<size_t>(number - 1);
    }
    if (index >= static_cast<size_t>(limit)) continue;
    if (out.size() <= index) out.resize(index + 1);
    out[index] = readEntry(item, index, ignored);
    next = index + 1;
    open = close;
  }
  for (size_t i = 0; i < out.size(); ++i)
    if (out[i].Level_Name.empty()) out[i].Level_Name = levelName(static_cast<int>(i + 1));
  return out;
}

}  // namespace

LevelProgress::LevelProgress(fs::path dataFolder, gf::KeyValueStore* store, int levels)
    : totalLevel(levels), dataFolder_(std::move(dataFolder)), store_(store) {}

void LevelProgress::setLocation(fs::path dataFolder, gf::KeyValueStore* store) {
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

LevelProgress::ReadResult LevelProgress::read(std::string_view text, int levelCount) {
  ReadResult result;
  const size_t limit = static_cast<size_t>(std::max(levelCount, 0));
  const auto salvage = [&](std::string why) {
    result.why = std::move(why);
    auto entries = salvageEntries(text, static_cast<int>(limit));
    if (entries.empty()) return result;
    result.data.emplace().Level_Info = std::move(entries);
    result.salvaged = true;
    result.corrections.push_back(result.why + "; the entries that could still be read were kept");
    return result;
  };
  json root;
  try {
    // Deeper than a progress file ever is: stop before the nesting costs anything.
    root = json::parse(text, [](int depth, json::parse_event_t, json&) {
      if (depth > kMaxDepth) throw std::length_error("nested deeper than a progress file");
      return true;
    });
  } catch (const json::exception& e) {
    return salvage(std::string("not valid JSON: ") + e.what());
  } catch (const std::length_error& e) {
    return salvage(e.what());
  }
  if (!root.is_object()) return salvage("the top level is not an object");
  const auto list = root.find("Level_Info");
  if (list == root.end() || !list->is_array()) return salvage("no \"Level_Info\" array");
  if (list->empty()) return salvage("\"Level_Info\" has no entries");

  MainObjectData& data = result.data.emplace();
  const size_t kept = std::min(list->size(), limit);
  data.Level_Info.reserve(kept);
  for (size_t i = 0; i < kept; ++i) data.Level_Info.push_back(readEntry((*list)[i], i, result.corrections));
  // No level can reach them, and each one would be rewritten with every save.
  result.dropped = list->size() - kept;
  if (data.Level_Info.empty()) return salvage("no entry belongs to a level");
  return result;
}

std::optional<MainObjectData> LevelProgress::parse(std::string_view text, std::string* why, int levelCount) {
  ReadResult r = read(text, levelCount);
  if (r.data && !r.salvaged) return std::move(r.data);
  if (why) *why = r.why;
  return std::nullopt;
}

void LevelProgress::CreateLevelInfoJson() {
  startReport_ = {};
  objectList.clear();
  mayReplaceFile_ = true;
  diskHash_ = 0;

  std::optional<std::string> text;
  bool unreadable = false;
  bool tooLarge = false;
  if (hasLocation()) {
    try {
      text = gf::tryReadWholeFile(filePath(), kMaxFileBytes, &tooLarge);
    } catch (const gf::StorageError& e) {
      unreadable = true;
      startReport_.problem = e.what();
    }
  }
  ReadResult found;
  if (text) {
    jsonString = *text;
    diskHash_ = fingerprint(*text);
    found = read(*text, totalLevel);
    if (tooLarge) {
      // Only its head was read: what that holds is salvage, and the file itself is kept whole.
      startReport_.problem = "'" + filePath().string() + "' is larger than a progress file can be (over " +
                             std::to_string(kMaxFileBytes) + " bytes)";
      found.salvaged = found.data.has_value();
      found.why = startReport_.problem;
    } else if (!found.data || found.salvaged) {
      startReport_.problem = found.why;
    }
  } else {
    jsonString.clear();
  }
  const bool unusable = unreadable || tooLarge || (text && (!found.data || found.salvaged));
  const auto salvaged = [&]() -> const std::vector<InnerObjectData>& {
    static const std::vector<InnerObjectData> none;
    return found.data ? found.data->Level_Info : none;
  };

  // A file that needed corrections was not written by the game as it stands: with the store's copy
  // at hand, that copy is the better account of it.
  const bool damaged = unusable || !found.corrections.empty();
  if (adoptStoreCopy(text, damaged)) {
    // The store is a save ahead of the file (or the file is gone): its copy is the progress.
    if (damaged) keepAside(tooLarge ? std::nullopt : text);
    for (const auto& c : found.corrections)
      if (!found.salvaged) startReport_.problem += (startReport_.problem.empty() ? "" : "; ") + c;
    startReport_.outcome = damaged ? Outcome::Recovered : Outcome::Completed;
    if (static_cast<int>(mainObject.Level_Info.size()) < totalLevel) extendTo(totalLevel);
  } else if (unusable) {
    // Never overwrite what we could not read: it is moved aside for a person to look at, and the
    // new file starts from every entry that could still be read and what the store knows.
    keepAside(tooLarge ? std::nullopt : text);
    buildFromStore();
    const auto& kept = salvaged();
    for (size_t i = 0; i < kept.size() && i < mainObject.Level_Info.size(); ++i) {
      auto& e = mainObject.Level_Info[i];
      e.Level_Progress_Status = std::max(e.Level_Progress_Status, kept[i].Level_Progress_Status);
      e.Level_Star_Number = std::max(e.Level_Star_Number, kept[i].Level_Star_Number);
    }
    openLevelsUpTo(highestLevelKnownToStore());
    startReport_.outcome = Outcome::Recovered;
  } else if (!text) {
    // A lost file tells no more than a damaged one: the store still shows how far the player got.
    buildFromStore();
    openLevelsUpTo(highestLevelKnownToStore());
    startReport_.outcome = Outcome::Created;
  } else {
    mainObject = std::move(*found.data);
    const int entries = static_cast<int>(mainObject.Level_Info.size());
    // The file as found is kept before a rewrite changes what it said.
    if (!found.corrections.empty() || found.dropped > 0 || entries < totalLevel) keepCopyAside(*text);
    if (found.dropped > 0)
      found.corrections.push_back(std::to_string(found.dropped) + " entries beyond level " +
                                  std::to_string(totalLevel) + " dropped");
    for (const auto& c : found.corrections) startReport_.problem += (startReport_.problem.empty() ? "" : "; ") + c;
    if (entries >= totalLevel) {
      startReport_.outcome = Outcome::Loaded;
    } else {
      extendTo(totalLevel);
      startReport_.outcome = Outcome::Extended;
    }
  }
  if (startReport_.outcome == Outcome::Recovered)
    GF_LOG("%s: %s; rebuilt, old file kept as '%s'", filePath().c_str(), startReport_.problem.c_str(),
           startReport_.keptAside.c_str());

  // Level 1 is always open, and an open level 300 opens level 301 as well.
  if (auto* first = entry(1)) first->Level_Progress_Status = 1;
  if (const auto* l300 = entry(300); l300 && l300->Level_Progress_Status == 1)
    if (auto* l301 = entry(301)) l301->Level_Progress_Status = 1;

  // Rewritten only when the bytes change: a whole, current file is left as it is.
  if (serialise(mainObject) != jsonString || !text)
    save();
  else
    writeStoreCopy(diskHash_);
}

bool LevelProgress::adoptStoreCopy(const std::optional<std::string>& text, bool unusable) {
  if (!store_) return false;
  const auto copy = decodeCopy(Keys::LevelProgressCopy.get(*store_));
  if (!copy) return false;
  const std::uint64_t found = text ? fingerprint(*text) : 0;
  if (text && !unusable && found == copy->written) return false;  // the two agree
  // A file the game wrote before the store's last save is behind; any other file was changed
  // outside the game after it, and is the newer of the two.
  if (text && !unusable && found != copy->replaced) return false;
  std::vector<InnerObjectData> names;
  if (text && !unusable)
    if (auto parsed = parse(*text, nullptr, totalLevel)) names = std::move(parsed->Level_Info);
  mainObject.Level_Info.clear();
  // A copy saved by a build that kept entries beyond the last level gives only the real levels.
  const size_t levels = std::min(copy->levels.size(), static_cast<size_t>(std::max(totalLevel, 1)));
  for (size_t i = 0; i < levels; ++i) {
    const auto [status, stars] = copy->levels[i];
    mainObject.Level_Info.push_back(
        createSubObject(i < names.size() ? names[i].Level_Name : levelName(static_cast<int>(i + 1)), status, stars));
  }
  return true;
}

void LevelProgress::writeStoreCopy(std::uint64_t fileHash) {
  if (store_) Keys::LevelProgressCopy.set(*store_, encodeCopy(fileHash, fileHash, mainObject));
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
  const fs::path target = gf::unusedAsideName(file, "corrupt");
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

void LevelProgress::keepCopyAside(const std::string& contents) {
  const fs::path target = gf::unusedAsideName(filePath(), "original");
  try {
    gf::AtomicFileWriter::write(target, contents);
    startReport_.keptAside = target;
  } catch (const gf::StorageError& e) {
    // Not rewritten then: the store's copy carries the progress meanwhile.
    mayReplaceFile_ = false;
    startReport_.problem += std::string(startReport_.problem.empty() ? "" : "; ") + "it could not be kept aside (" +
                            e.what() + "), so it is left in place";
  }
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

bool LevelProgress::change(const std::function<void(MainObjectData&)>& edit, const std::function<void()>& storeWrites) {
  if (edit) edit(mainObject);
  if (!unsaved_ && serialise(mainObject) == jsonString) {
    if (store_ && storeWrites) store_->transaction(storeWrites);
    return !store_ || store_->persistent();
  }
  return save(storeWrites);
}

bool LevelProgress::save(const std::function<void()>& storeWrites) {
  jsonString = serialise(mainObject);
  unsaved_ = true;
  if (store_) {
    // The store first: once its copy is committed the file can only be behind, never ahead.
    store_->transaction([&] {
      if (storeWrites) storeWrites();
      Keys::LevelProgressCopy.set(*store_, encodeCopy(diskHash_, fingerprint(jsonString), mainObject));
    });
    if (!store_->persistent()) {
      lastSaveError_ = "progress is kept in memory only: " + store_->notSavingReason();
      return false;
    }
  } else if (storeWrites) {
    storeWrites();
  }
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
  diskHash_ = fingerprint(jsonString);
  lastSaveError_.clear();
  return true;
}

}  // namespace glassfall
