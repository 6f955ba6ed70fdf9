#include "engine/storage/KeyValueStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/storage/StorageError.h"

namespace gf {

namespace {

// Another process (the prefs command) may hold the write lock for a moment.
constexpr int kBusyTimeoutMs = 2000;

// A default-constructed string_view has no data pointer, which SQLite would bind as NULL.
void bindText(sqlite3_stmt* stmt, int index, std::string_view text) {
  sqlite3_bind_text(stmt, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

int clampToInt(sqlite3_int64 v) {
  return static_cast<int>(std::clamp<sqlite3_int64>(v, INT_MIN, INT_MAX));
}

}  // namespace

std::filesystem::path KeyValueStore::fileIn(const std::filesystem::path& dataDir) { return dataDir / kFileName; }

KeyValueStore::KeyValueStore(const std::filesystem::path& file) : file_(file) {
  const int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  try {
    if (rc != SQLITE_OK) fail("cannot open key/value store");
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // WAL: a commit is one append and one fsync. FULL: that fsync happens at every commit, so a
    // write that returned survives a power cut, not only a crash of the game.
    exec("PRAGMA journal_mode=WAL");
    exec("PRAGMA synchronous=FULL");
    exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID");
    // "value" has no declared type, so SQLite keeps integers as integers and text as text.
    upsert_ = prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    erase_ = prepare("DELETE FROM prefs WHERE key = ?1");
    eraseAll_ = prepare("DELETE FROM prefs");
    load();
  } catch (...) {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(erase_);
    sqlite3_finalize(eraseAll_);
    sqlite3_close_v2(db_);
    throw;
  }
}

KeyValueStore::~KeyValueStore() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(erase_);
  sqlite3_finalize(eraseAll_);
  sqlite3_close_v2(db_);
}

void KeyValueStore::fail(std::string_view what) const {
  std::string message(what);
  message += " '" + file_.string() + "': ";
  message += db_ ? sqlite3_errmsg(db_) : "out of memory";
  throw StorageError(message);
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

void KeyValueStore::load() {
  sqlite3_stmt* select = prepare("SELECT key, value FROM prefs");
  int rc;
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    const auto* k = static_cast<const char*>(sqlite3_column_blob(select, 0));
    std::string key(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(select, 0)));
    // Rows edited by hand with the sqlite3 tool may hold other types; keep what can be read.
    switch (sqlite3_column_type(select, 1)) {
      case SQLITE_INTEGER:
        mirror_[key] = clampToInt(sqlite3_column_int64(select, 1));
        break;
      case SQLITE_FLOAT:
        mirror_[key] = clampToInt(static_cast<sqlite3_int64>(std::trunc(sqlite3_column_double(select, 1))));
        break;
      case SQLITE_TEXT:
      case SQLITE_BLOB: {
        const auto* v = static_cast<const char*>(sqlite3_column_blob(select, 1));
        mirror_[key] = std::string(v ? v : "", static_cast<size_t>(sqlite3_column_bytes(select, 1)));
        break;
      }
      default:
        break;
    }
  }
  sqlite3_finalize(select);
  if (rc != SQLITE_DONE) fail("cannot read key/value store");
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

  bindText(upsert_, 1, key);
  if (const int* i = std::get_if<int>(&value))
    sqlite3_bind_int(upsert_, 2, *i);
  else
    bindText(upsert_, 2, std::get<std::string>(value));
  const int rc = sqlite3_step(upsert_);
  sqlite3_reset(upsert_);
  sqlite3_clear_bindings(upsert_);
  if (rc != SQLITE_DONE) fail("cannot write key '" + std::string(key) + "' to key/value store");

  if (it != mirror_.end())
    it->second = value;
  else
    mirror_.emplace(std::string(key), value);
}

void KeyValueStore::deleteKey(std::string_view key) {
  auto it = mirror_.find(key);
  if (it == mirror_.end()) return;
  bindText(erase_, 1, key);
  const int rc = sqlite3_step(erase_);
  sqlite3_reset(erase_);
  sqlite3_clear_bindings(erase_);
  if (rc != SQLITE_DONE) fail("cannot delete key '" + std::string(key) + "' from key/value store");
  mirror_.erase(it);
}

void KeyValueStore::deleteAll() {
  const int rc = sqlite3_step(eraseAll_);
  sqlite3_reset(eraseAll_);
  if (rc != SQLITE_DONE) fail("cannot clear key/value store");
  mirror_.clear();
}

std::vector<std::string> KeyValueStore::keys() const {
  std::vector<std::string> out;
  out.reserve(mirror_.size());
  for (const auto& [key, value] : mirror_) out.push_back(key);
  return out;
}

}  // namespace gf
