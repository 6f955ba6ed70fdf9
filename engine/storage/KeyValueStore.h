#pragma once
// Durable key/value store over SQLite: integer and string values, one type per key.
// Every write is committed (WAL, synchronous=FULL) before it returns; reads come from an in-memory
// mirror loaded at open, so they never touch the file. Main thread only.
//
// A store whose file cannot be written (read-only file or folder, full disk, a store opened as a
// snapshot or in memory) does not fail the game: writes keep going to the mirror, persistent()
// turns false and notSavingReason() says why. Once a write failed, later writes stay in memory
// too, so the file keeps the last whole transaction rather than a mix.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace gf {

class KeyValueStore {
 public:
  static constexpr const char* kFileName = "prefs.sqlite";

  // The store file inside a data folder.
  static std::filesystem::path fileIn(const std::filesystem::path& dataDir);

  enum class Access {
    ReadWrite,     // opens or creates the file
    ReadSnapshot,  // reads the file as it stands and never writes it (a read-only file or folder)
    Salvage,       // reads the rows that can still be read of a store that failed its check; never writes
  };

  // Opens or creates the database file; throws StorageError naming the path and SQLite's message.
  // Only a whole store is opened: one that fails SQLite's integrity check, an empty file (a new
  // store is made beside its place and renamed into it, so the game never leaves one), a link
  // or anything but a regular file in its place is refused.
  explicit KeyValueStore(const std::filesystem::path& file, Access access = Access::ReadWrite);
  // A store with no file at all: everything lives in memory for this run. `file` names where the
  // store would have been (so its folder is still known), or nothing.
  static std::unique_ptr<KeyValueStore> inMemory(std::string reason, std::filesystem::path file = {});
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  const std::filesystem::path& file() const { return file_; }
  // False once writes only reach memory; the reason names the file and the cause.
  bool persistent() const { return notSavingReason_.empty(); }
  const std::string& notSavingReason() const { return notSavingReason_; }

  // Runs `writes` (calls of setInt, setString, deleteKey) as one transaction: after a crash at any
  // moment the file holds all of them or none. An exception from `writes` rolls everything back,
  // the mirror included, and is rethrown.
  void transaction(const std::function<void()>& writes);

  // A key of the other type reads as the default.
  int getInt(std::string_view key, int defaultValue = 0) const;
  std::string getString(std::string_view key, std::string_view defaultValue = "") const;
  bool hasKey(std::string_view key) const;
  bool isString(std::string_view key) const;

  // Writing one type over a key of the other type replaces it.
  void setInt(std::string_view key, int value);
  void setString(std::string_view key, std::string_view value);
  void deleteKey(std::string_view key);
  void deleteAll();
  // Every write is already committed; kept so callers can ask for a flush explicitly.
  void save() {}

  std::vector<std::string> keys() const;  // sorted

  // A consistent copy of the store as a new database file at `target` (which must not exist);
  // throws StorageError.
  void copyTo(const std::filesystem::path& target) const;

 private:
  using Value = std::variant<int, std::string>;

  void exec(const char* sql);
  sqlite3_stmt* prepare(const char* sql);
  void writeValue(std::string_view key, const Value& value);
  void load(bool keepWhatReads = false);
  [[noreturn]] void fail(std::string_view what) const;
  [[noreturn]] void fail(std::string_view what, std::string_view why) const;
  std::string describeFailure(std::string_view what) const;
  bool execStatement(sqlite3_stmt* stmt);
  void stopSaving(std::string reason);
  void checkIntegrity();
  static void createEmpty(const std::filesystem::path& file);

  KeyValueStore() = default;
  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  sqlite3_stmt* eraseAll_ = nullptr;
  std::map<std::string, Value, std::less<>> mirror_;
  std::string notSavingReason_;
  bool inTransaction_ = false;
};

}  // namespace gf
