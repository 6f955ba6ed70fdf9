/*
 * Checks a key-value store kept in an SQLite file: typed reads and writes, defaults, deletion,
 * durability, transactions and the static Prefs facade over it. Most tests write through one
 * store, let it close, and read through a new one, so that the answer comes from disk and not from
 * memory. The crash tests fork a child that opens its own store and ends without closing it, and
 * the parent then opens the file to see what was kept.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <string>
#include <vector>

#include "engine/storage/FaultPoint.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/StorageError.h"
#include "support/TempFolder.h"

namespace {

using gf::KeyValueStore;

class KeyValueStoreTest : public ::testing::Test {
 protected:
  gftest::TempFolder dir;
  // Built from dir, so it must be declared after it.
  std::filesystem::path file = KeyValueStore::fileIn(dir.path());
};

// SQLite takes an empty file for a new store, so the game never leaves one: a new store is made
// whole beside its place before it takes it, and an empty file is refused as damage.
TEST_F(KeyValueStoreTest, ANewStoreIsNeverAnEmptyFileAndAnEmptyFileIsRefused) {
  {
    KeyValueStore store(file);
    EXPECT_GT(std::filesystem::file_size(file), 0u) << "whole before the first write";
    KeyValueStore second(file);  // a second opener finds the store, never replaces it
    store.setInt("Coin", 5);
    EXPECT_EQ(KeyValueStore(file).getInt("Coin"), 5);
  }
  std::vector<std::string> names;
  // The scope above has closed its stores, so whatever else is listed here was left behind for
  // good.
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) names.push_back(e.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"prefs.sqlite"}) << "no temporary left";

  // SQLite's name for a store in memory names no file to make.
  const auto here = std::filesystem::current_path();
  // A file wrongly made for this name would land in the working folder, so that is moved to where
  // the check below looks. The working folder belongs to the whole process and is put back
  // afterwards.
  std::filesystem::current_path(dir.path());
  KeyValueStore(":memory:").setInt("Coin", 1);
  std::filesystem::current_path(here);
  EXPECT_FALSE(std::filesystem::exists(dir / ":memory:"));

  std::filesystem::resize_file(file, 0);
  // Braces are needed: KeyValueStore(file) as a statement would declare a new variable called
  // file.
  EXPECT_THROW(KeyValueStore{file}, gf::StorageError);
  // The outer parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_THROW((KeyValueStore{file, KeyValueStore::Access::ReadSnapshot}), gf::StorageError);
  EXPECT_EQ(std::filesystem::file_size(file), 0u) << "left as found, for the recovery to keep aside";
}

TEST_F(KeyValueStoreTest, ValuesAndTypesSurviveReopen) {
  // Keys and values that would break SQL built by string concatenation.
  const std::string nasty = "O'Brien\"; DROP TABLE prefs; --";
  {
    KeyValueStore store(file);
    store.setInt("Coin", 250);
    store.setInt("Low", INT_MIN);
    store.setInt("High", INT_MAX);
    store.setString("sysString", "638400000000000000");
    store.setString("Empty", "");
    store.setString(nasty, nasty);
    store.setString("Unicode", "verre \xC3\xA0 vin \xF0\x9F\x8D\xB7");
    // The empty string is a key like the others.
    store.setInt("", 7);
  }
  KeyValueStore store(file);
  EXPECT_EQ(store.getInt("Coin"), 250);
  EXPECT_EQ(store.getInt("Low"), INT_MIN);
  EXPECT_EQ(store.getInt("High"), INT_MAX);
  // Digits stored as text stay text, not an integer.
  EXPECT_EQ(store.getString("sysString"), "638400000000000000");
  EXPECT_TRUE(store.isString("sysString"));
  // A number kept as text is not converted: asking for an int gives the caller's default.
  EXPECT_EQ(store.getInt("sysString", -1), -1);
  EXPECT_TRUE(store.hasKey("Empty"));
  // The default "x" tells a stored empty string from a key that is absent.
  EXPECT_EQ(store.getString("Empty", "x"), "");
  EXPECT_EQ(store.getString(nasty), nasty);
  EXPECT_EQ(store.getString("Unicode"), "verre \xC3\xA0 vin \xF0\x9F\x8D\xB7");
  EXPECT_EQ(store.getInt(""), 7);
  // Keys come back in byte order: the empty key first, capitals before small letters, and the one
  // starting with "O" between "Low" and "Unicode".
  EXPECT_EQ(store.keys(),
            (std::vector<std::string>{"", "Coin", "Empty", "High", "Low", nasty, "Unicode", "sysString"}));
}

TEST_F(KeyValueStoreTest, AbsentOrOtherTypeReadsTheDefault) {
  KeyValueStore store(file);
  store.setInt("Music", 1);
  store.setString("AssignedGroup_A", "B");
  EXPECT_EQ(store.getInt("Sound"), 0);
  EXPECT_EQ(store.getInt("Sound", 5), 5);
  EXPECT_EQ(store.getString("first_installed_version"), "");
  EXPECT_EQ(store.getString("first_installed_version", "2.30"), "2.30");
  // A value of the other type reads as the default, just as an absent key does, though hasKey
  // still reports it.
  EXPECT_EQ(store.getString("Music", "none"), "none");
  EXPECT_EQ(store.getInt("AssignedGroup_A", 3), 3);
  EXPECT_FALSE(store.hasKey("Sound"));
  EXPECT_TRUE(store.hasKey("Music"));
}

TEST_F(KeyValueStoreTest, WritingTheOtherTypeReplacesTheKey) {
  {
    KeyValueStore store(file);
    store.setString("A", "text");
    // A key holds one value, of the type last written. Both directions are tried, A from text to
    // int and B from int to text.
    store.setInt("A", 5);
    store.setInt("B", 5);
    store.setString("B", "text");
    EXPECT_EQ(store.getInt("A"), 5);
    EXPECT_EQ(store.getString("A", "gone"), "gone");
    EXPECT_EQ(store.getString("B"), "text");
    EXPECT_EQ(store.getInt("B", -1), -1);
  }
  KeyValueStore store(file);
  EXPECT_FALSE(store.isString("A"));
  EXPECT_EQ(store.getInt("A"), 5);
  EXPECT_TRUE(store.isString("B"));
  // Two keys, not four: the earlier values were replaced and not kept beside the new ones.
  EXPECT_EQ(store.keys().size(), 2u);
}

TEST_F(KeyValueStoreTest, DeletesAreDurable) {
  {
    KeyValueStore store(file);
    for (const char* key : {"Theme0", "Theme1", "Theme2"}) store.setInt(key, 1);
    store.deleteKey("Theme1");
    // Deleting a key that is absent is not an error.
    store.deleteKey("NeverThere");
    EXPECT_FALSE(store.hasKey("Theme1"));
  }
  {
    KeyValueStore store(file);
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"Theme0", "Theme2"}));
    store.deleteAll();
    EXPECT_TRUE(store.keys().empty());
    store.setInt("Theme0", 1);  // the store is still usable after clearing
  }
  KeyValueStore store(file);
  EXPECT_EQ(store.keys(), std::vector<std::string>{"Theme0"});
}

// A process that dies right after a write returned (no destructor, no save) still wrote it.
TEST_F(KeyValueStoreTest, WriteIsCommittedWhenItReturns) {
  {
    // Closed before the fork, because an SQLite connection must not be carried into a child
    // process. The child and the parent each open their own.
    KeyValueStore store(file);
    store.setInt("Coin", 10);
  }
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    KeyValueStore* store = new KeyValueStore(file);  // leaked on purpose: no close
    store->setInt("Coin", 20);
    store->setString("sysString", "42");
    store->deleteKey("Missing");
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  KeyValueStore store(file);
  EXPECT_EQ(store.getInt("Coin"), 20);
  EXPECT_EQ(store.getString("sysString"), "42");
}

TEST_F(KeyValueStoreTest, OpenFailureNamesThePathAndTheCause) {
  // The message must hold both the path and the cause, since either alone would not tell the user
  // what to do.
  const auto expectError = [](const std::filesystem::path& path, const std::string& cause) {
    try {
      KeyValueStore store(path);
      ADD_FAILURE() << "opened " << path;
    } catch (const gf::StorageError& e) {
      EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(cause), std::string::npos) << e.what();
    }
  };
  expectError(dir / "missing-folder" / "prefs.sqlite", "unable to open");
  // The file is not empty, so this is a different case from a truncated store: its contents lack
  // the SQLite header.
  std::ofstream(dir / "garbage.sqlite") << std::string(4096, 'x');
  expectError(dir / "garbage.sqlite", "not a database");
}

TEST_F(KeyValueStoreTest, PrefsFacadeUsesTheCurrentStore) {
  // Prefs is shared by the whole process, so closing it first gives a known start whatever ran
  // before.
  gf::Prefs::close();
  EXPECT_FALSE(gf::Prefs::isOpen());
  EXPECT_THROW(gf::Prefs::getInt("Coin"), gf::StorageError);

  gf::Prefs::open(dir.path());
  gf::Prefs::setInt("Coin", 30);
  gf::Prefs::setString("first_installed_version", "2.31");
  gf::Prefs::save();
  gf::Prefs::open(dir.path());  // reopening the same file keeps what was written
  EXPECT_EQ(gf::Prefs::getInt("Coin"), 30);
  EXPECT_EQ(gf::Prefs::getString("first_installed_version", "2.30"), "2.31");
  EXPECT_EQ(gf::Prefs::store().file(), file);
  gf::Prefs::close();

  // A store opened apart from the facade, after it has closed, shows that the values reached the
  // file.
  KeyValueStore separate(file);
  EXPECT_EQ(separate.getInt("Coin"), 30);
}

}  // namespace

namespace {

// Killed at its commit's first file write, a transaction leaves none of its writes; an exception
// inside one takes back every write, on disk and in memory.
TEST(KeyValueStoreTransactionTest, AllOrNothing) {
  gftest::TempFolder dir;
  const auto file = gf::KeyValueStore::fileIn(dir.path());
  {
    gf::KeyValueStore store(file);
    store.setInt("Coin", 5);
  }
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto* store = new gf::KeyValueStore(file);
    // Set after the store is open, so that opening it cannot trigger the kill. If no fault point
    // were reached, the child would exit normally and the WIFSIGNALED check would fail.
    gf::FaultPoint::setHook([](const char*) { ::raise(SIGKILL); });
    store->transaction([&] {
      store->setInt("Coin", 35);
      store->setInt("CurrentLevel", 4);
    });
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));

  gf::KeyValueStore store(file);
  EXPECT_EQ(store.getInt("Coin"), 5);
  EXPECT_FALSE(store.hasKey("CurrentLevel"));

  // Overwrites a key, deletes it and adds a new one, so the rollback has each kind of change to
  // undo. The exception still reaches the caller with its own type.
  EXPECT_THROW(store.transaction([&] {
    store.setInt("Coin", 99);
    store.deleteKey("Coin");
    store.setString("Name", "x");
    throw std::runtime_error("changed its mind");
  }),
               std::runtime_error);
  // Asks the store that ran the transaction; the last check opens another one to read the file.
  EXPECT_EQ(store.getInt("Coin"), 5) << "memory";
  EXPECT_FALSE(store.hasKey("Name"));
  // A rolled-back transaction does not make the store give up on its file.
  EXPECT_TRUE(store.persistent());
  EXPECT_EQ(gf::KeyValueStore(file).getInt("Coin"), 5) << "disk";
}

}  // namespace
