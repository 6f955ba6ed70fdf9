#include "engine/storage/KeyValueStore.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFileWriter.h"
#include "engine/storage/SqliteSeamVfs.h"
#include "engine/storage/StorageError.h"

namespace gf {

namespace {

// Another process (the prefs command) may hold the write lock for a moment.
constexpr int kBusyTimeoutMs = 2000;

// A default-constructed string_view has no data pointer, which SQLite would bind as NULL.
void bindText(sqlite3_stmt* stmt, int index, std::string_view text) {
  sqlite3_bind_text(stmt, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

int clampToInt(sqlite3_int64 v) { return static_cast<int>(std::clamp<sqlite3_int64>(v, INT_MIN, INT_MAX)); }

// "file:" URI of a path, for the read-only snapshot (which needs the immutable parameter).
std::string fileUri(const std::filesystem::path& path) {
  static const char* hex = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : path.string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += hex[c >> 4];
      uri += hex[c & 15];
    }
  }
  return uri + "?immutable=1";
}

}  // namespace

std::filesystem::path KeyValueStore::fileIn(const std::filesystem::path& dataDir) { return dataDir / kFileName; }

KeyValueStore::KeyValueStore(const std::filesystem::path& file, Access access) : file_(file) {
  const bool readWrite = access == Access::ReadWrite;
  // SQLite's names for a database with no file ("" and ":memory:") name nothing to check or make.
  const bool noFile = file_.empty() || file_ == ":memory:";
  if (!noFile) {
    std::error_code ec;
    const auto place = std::filesystem::symlink_status(file_, ec);
    if (std::filesystem::is_symlink(place)) fail("cannot open key/value store", "it is a link, not a file of its own");
    if (std::filesystem::exists(place)) {
      if (!std::filesystem::is_regular_file(place)) fail("cannot open key/value store", "not a regular file");
      // SQLite would take an empty file for a new store; no store of the game is ever empty.
      if (std::filesystem::file_size(file_, ec) == 0 && !ec) fail("cannot open key/value store", "the file is empty");
    } else if (readWrite) {
      createEmpty(file_);
    }
  }
  const std::string name = readWrite ? file_.string() : fileUri(file_);
  const int flags = SQLITE_OPEN_NOFOLLOW |
                    (readWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
  const int rc = sqlite3_open_v2(name.c_str(), &db_, flags, sqliteSeamVfsName());
  try {
    if (rc != SQLITE_OK) fail("cannot open key/value store");
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    if (readWrite) {
      // WAL: a commit is one append and one fsync. FULL: that fsync happens at every commit, so a
      // write that returned survives a power cut, not only a crash of the game.
      exec("PRAGMA journal_mode=WAL");
      exec("PRAGMA synchronous=FULL");
      checkIntegrity();
      exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID");
      // "value" has no declared type, so SQLite keeps integers as integers and text as text.
      upsert_ =
          prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
      erase_ = prepare("DELETE FROM prefs WHERE key = ?1");
      eraseAll_ = prepare("DELETE FROM prefs");
      if (sqlite3_db_readonly(db_, "main") == 1) stopSaving("'" + file_.string() + "' is read-only");
    } else {
      notSavingReason_ = "'" + file_.string() + "' cannot be written";
      if (access == Access::ReadSnapshot) checkIntegrity();
    }
    load(access == Access::Salvage);
  } catch (...) {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(erase_);
    sqlite3_finalize(eraseAll_);
    sqlite3_close_v2(db_);
    throw;
  }
}

std::unique_ptr<KeyValueStore> KeyValueStore::inMemory(std::string reason, std::filesystem::path file) {
  std::unique_ptr<KeyValueStore> store(new KeyValueStore());
  store->file_ = std::move(file);
  store->notSavingReason_ = reason.empty() ? std::string("no store file") : std::move(reason);
  return store;
}

KeyValueStore::~KeyValueStore() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(erase_);
  sqlite3_finalize(eraseAll_);
  sqlite3_close_v2(db_);
}

std::string KeyValueStore::describeFailure(std::string_view what) const {
  std::string message(what);
  message += " '" + file_.string() + "': ";
  message += db_ ? sqlite3_errmsg(db_) : "out of memory";
  return message;
}

void KeyValueStore::fail(std::string_view what) const { throw StorageError(describeFailure(what)); }

void KeyValueStore::fail(std::string_view what, std::string_view why) const {
  throw StorageError(std::string(what) + " '" + file_.string() + "': " + std::string(why));
}

void KeyValueStore::checkIntegrity() {
  // Damage SQLite would only meet later, in the middle of a game, is found while it can still be
  // kept aside whole.
  sqlite3_stmt* check = prepare("PRAGMA integrity_check(1)");
  std::string verdict = "no answer";
  if (sqlite3_step(check) == SQLITE_ROW)
    if (const auto* text = sqlite3_column_text(check, 0)) verdict = reinterpret_cast<const char*>(text);
  sqlite3_finalize(check);
  if (verdict != "ok") fail("key/value store is damaged", verdict);
}

void KeyValueStore::createEmpty(const std::filesystem::path& file) {
  // Made whole under a temporary name first and then linked into place, so a kill never leaves an
  // empty store file behind, and a store another process made meanwhile is never replaced.
  AtomicFileWriter::removeStaleTemps(file);
  static std::atomic<unsigned> counter{0};
  const std::filesystem::path temp =
      file.parent_path() /
      ("." + file.filename().string() + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++));
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(temp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                           sqliteSeamVfsName());
  if (rc == SQLITE_OK)
    rc = sqlite3_exec(db,
                      "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; CREATE TABLE IF NOT EXISTS prefs "
                      "(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID",
                      nullptr, nullptr, nullptr);
  const std::string message = db ? sqlite3_errmsg(db) : "out of memory";
  sqlite3_close_v2(db);  // the last close folds the journal into the file
  std::error_code ec;
  if (rc != SQLITE_OK) {
    std::filesystem::remove(temp, ec);
    throw StorageError("cannot create key/value store '" + file.string() + "': " + message);
  }
  int placed = ::link(temp.c_str(), file.c_str()) == 0 ? 0 : errno;
  // A file system without hard links (FAT on a memory stick): a rename that never replaces.
  if (placed == EPERM || placed == ENOTSUP || placed == EOPNOTSUPP || placed == ENOSYS) {
    placed = ::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE) == 0 ? 0 : errno;
    if (placed == EINVAL || placed == ENOSYS) placed = ::rename(temp.c_str(), file.c_str()) == 0 ? 0 : errno;
  }
  std::filesystem::remove(temp, ec);
  if (placed != 0 && placed != EEXIST)
    throw StorageError("cannot create key/value store '" + file.string() + "': " + std::strerror(placed));
}

void KeyValueStore::copyTo(const std::filesystem::path& target) const {
  if (!db_) throw StorageError("cannot copy key/value store '" + file_.string() + "': it has no file");
  sqlite3_stmt* vacuum = nullptr;
  const std::string name = target.string();  // bound without a copy: must outlive the statement
  int rc = sqlite3_prepare_v2(db_, "VACUUM INTO ?1", -1, &vacuum, nullptr);
  if (rc == SQLITE_OK) {
    bindText(vacuum, 1, name);
    rc = sqlite3_step(vacuum);
  }
  sqlite3_finalize(vacuum);
  if (rc != SQLITE_DONE && rc != SQLITE_OK) fail("cannot copy key/value store to '" + target.string() + "' from");
}

void KeyValueStore::stopSaving(std::string reason) {
  if (!persistent()) return;
  notSavingReason_ = std::move(reason);
  GF_LOG("key/value store: %s; keeping values in memory", notSavingReason_.c_str());
}

bool KeyValueStore::execStatement(sqlite3_stmt* stmt) {
  const int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return rc == SQLITE_DONE;
}

void KeyValueStore::transaction(const std::function<void()>& writes) {
  if (inTransaction_ || !persistent() || !db_) {
    // Nested: part of the outer one. Memory only: nothing to make atomic on disk.
    if (inTransaction_) return writes();
    auto before = mirror_;
    try {
      writes();
    } catch (...) {
      mirror_ = std::move(before);
      throw;
    }
    return;
  }
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    stopSaving(describeFailure("cannot write to key/value store"));
    return transaction(writes);
  }
  auto before = mirror_;
  inTransaction_ = true;
  try {
    writes();
  } catch (...) {
    inTransaction_ = false;
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    mirror_ = std::move(before);
    throw;
  }
  inTransaction_ = false;
  // A write that failed inside stopped saving; what reached the file must not be half of it.
  if (!persistent() || sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    stopSaving(describeFailure("cannot write to key/value store"));
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
}

void KeyValueStore::exec(const char* sql) {
  if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail("cannot open key/value store");
}

sqlite3_stmt* KeyValueStore::prepare(const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK)
    fail("cannot open key/value store");
  return stmt;
}

void KeyValueStore::load(bool keepWhatReads) {
  sqlite3_stmt* select = prepare("SELECT key, value FROM prefs");
  int rc;
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    const auto* k = static_cast<const char*>(sqlite3_column_blob(select, 0));
    std::string key(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(select, 0)));
    // Rows edited by hand with the sqlite3 tool may hold other types; keep what can be read.
    switch (sqlite3_column_type(select, 1)) {
      case SQLITE_INTEGER: mirror_[key] = clampToInt(sqlite3_column_int64(select, 1)); break;
      case SQLITE_FLOAT:
        mirror_[key] = clampToInt(static_cast<sqlite3_int64>(std::trunc(sqlite3_column_double(select, 1))));
        break;
      case SQLITE_TEXT:
      case SQLITE_BLOB: {
        const auto* v = static_cast<const char*>(sqlite3_column_blob(select, 1));
        mirror_[key] = std::string(v ? v : "", static_cast<size_t>(sqlite3_column_bytes(select, 1)));
        break;
      }
      default: break;
    }
  }
  sqlite3_finalize(select);
  if (rc != SQLITE_DONE && !keepWhatReads) fail("cannot read key/value store");
}

int KeyValueStore::getInt(std::string_view key, int defaultValue) const {
  auto it = mirror_.find(key);
  if (it == mirror_.end()) return defaultValue;
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : defaultValue;
}

std::string KeyValueStore::getString(std::string_view key, std::string_view defaultValue) const {
  auto it = mirror_.find(key);
  if (it != mirror_.end())
    if (const auto* v = std::get_if<std::string>(&it->second)) return *v;
  return std::string(defaultValue);
}

bool KeyValueStore::hasKey(std::string_view key) const { return mirror_.find(key) != mirror_.end(); }

bool KeyValueStore::isString(std::string_view key) const {
  auto it = mirror_.find(key);
  return it != mirror_.end() && std::holds_alternative<std::string>(it->second);
}

void KeyValueStore::setInt(std::string_view key, int value) { writeValue(key, Value(value)); }

void KeyValueStore::setString(std::string_view key, std::string_view value) {
  writeValue(key, Value(std::string(value)));
}

void KeyValueStore::writeValue(std::string_view key, const Value& value) {
  auto it = mirror_.find(key);
  // The same value of the same type is already on disk; the game rewrites flags often.
  if (it != mirror_.end() && it->second == value) return;

  if (persistent() && upsert_) {
    bindText(upsert_, 1, key);
    if (const int* i = std::get_if<int>(&value))
      sqlite3_bind_int(upsert_, 2, *i);
    else
      bindText(upsert_, 2, std::get<std::string>(value));
    if (!execStatement(upsert_))
      stopSaving(describeFailure("cannot write key '" + std::string(key) + "' to key/value store"));
  }

  if (it != mirror_.end())
    it->second = value;
  else
    mirror_.emplace(std::string(key), value);
}

void KeyValueStore::deleteKey(std::string_view key) {
  auto it = mirror_.find(key);
  if (it == mirror_.end()) return;
  if (persistent() && erase_) {
    bindText(erase_, 1, key);
    if (!execStatement(erase_))
      stopSaving(describeFailure("cannot delete key '" + std::string(key) + "' from key/value store"));
  }
  mirror_.erase(it);
}

void KeyValueStore::deleteAll() {
  if (persistent() && eraseAll_ && !execStatement(eraseAll_))
    stopSaving(describeFailure("cannot clear key/value store"));
  mirror_.clear();
}

std::vector<std::string> KeyValueStore::keys() const {
  std::vector<std::string> out;
  out.reserve(mirror_.size());
  for (const auto& [key, value] : mirror_) out.push_back(key);
  return out;
}

}  // namespace gf
