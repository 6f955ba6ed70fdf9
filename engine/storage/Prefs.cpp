#include "engine/storage/Prefs.h"

#include "engine/storage/StorageError.h"

namespace gf {

namespace {

std::unique_ptr<KeyValueStore>& current() {
  static std::unique_ptr<KeyValueStore> store;
  return store;
}

}  // namespace

KeyValueStore& Prefs::open(const std::filesystem::path& dataDir) {
  // Close first: the old and new store may be the same file.
  current().reset();
  return use(std::make_unique<KeyValueStore>(KeyValueStore::fileIn(dataDir)));
}

KeyValueStore& Prefs::use(std::unique_ptr<KeyValueStore> store) {
  if (!store) throw StorageError("Prefs::use: no store given");
  current() = std::move(store);
  return *current();
}

void Prefs::close() { current().reset(); }

bool Prefs::isOpen() { return current() != nullptr; }

KeyValueStore& Prefs::store() {
  if (!current()) throw StorageError("Prefs: no key/value store is open (call Prefs::open first)");
  return *current();
}

}  // namespace gf
