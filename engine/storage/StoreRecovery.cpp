#include "engine/storage/StoreRecovery.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <optional>
#include <system_error>

#include "engine/storage/KeepAside.h"
#include "engine/storage/StorageError.h"

namespace gf {

namespace fs = std::filesystem;

namespace {

constexpr std::uint32_t kSqliteWalVersion = 3007000;

// Moves the store and its write-ahead files aside; false when the folder refuses.
bool keepAside(const fs::path& file, fs::path& target) {
  target = unusedAsideName(file, "damaged");
  std::error_code ec;
  fs::rename(file, target, ec);
  if (ec) return false;
  for (const char* suffix : {"-wal", "-shm"}) {
    fs::path side = file.string() + suffix;
    if (fs::exists(fs::symlink_status(side, ec))) fs::rename(side, target.string() + suffix, ec);
  }
  return true;
}

// The first bytes of a file that is regular (without waiting on a FIFO); null for anything else.
std::optional<std::string> headOf(const fs::path& file, size_t bytes) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  std::optional<std::string> head;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    head.emplace(bytes, '\0');
    const ssize_t n = ::pread(fd, head->data(), bytes, 0);
    head->resize(n > 0 ? static_cast<size_t>(n) : 0);
  }
  ::close(fd);
  return head;
}

std::uint32_t word(const std::string& bytes, size_t at, bool bigEndian) {
  std::uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) {
    const auto b = static_cast<std::uint8_t>(bytes[at + (bigEndian ? i : 3 - i)]);
    v = (v << 8) | b;
  }
  return v;
}

// Why a write-ahead file or its index in the store's place is not one SQLite wrote; empty when it
// is (or is empty, as SQLite leaves them). SQLite itself would delete such a file without a word.
std::string sideFileProblem(const fs::path& side, bool isJournal) {
  std::error_code ec;
  const auto status = fs::symlink_status(side, ec);
  if (!fs::exists(status)) return "";
  if (!fs::is_regular_file(status)) return "not a regular file";
  const auto head = headOf(side, 48);
  if (!head) return "cannot be read";
  if (head->empty()) return "";
  if (isJournal) {
    // Magic (big-endian; its low bit is the byte order of the checksums) and format version.
    if (head->size() < 32) return "shorter than a journal's header";
    const std::uint32_t magic = word(*head, 0, true);
    if ((magic & ~1u) != 0x377f0682u || word(*head, 4, true) != kSqliteWalVersion) return "not an SQLite journal";
    return "";
  }
  // The index starts with its version in the machine's byte order, then an "initialised" flag;
  // all zero is an index not yet written.
  if (head->find_first_not_of('\0') == std::string::npos) return "";
  const bool bigEndianMachine = word(std::string("\x01\x00\x00\x00", 4), 0, false) != 1;
  if (head->size() < 48 || word(*head, 0, bigEndianMachine) != kSqliteWalVersion || (*head)[12] != 1)
    return "not an SQLite index";
  return "";
}

void note(StoreOpenReport& report, const fs::path& aside, const std::string& problem) {
  if (report.keptAside.empty()) report.keptAside = aside;
  report.problem += (report.problem.empty() ? "" : "; ") + problem;
  if (report.outcome == StoreOpenReport::Outcome::Opened) report.outcome = StoreOpenReport::Outcome::Repaired;
}

// A journal or index that SQLite did not write is moved aside before SQLite can delete it.
void keepStrangeSideFilesAside(const fs::path& file, StoreOpenReport& report) {
  for (const char* suffix : {"-wal", "-shm"}) {
    const fs::path side = file.string() + suffix;
    const std::string problem = sideFileProblem(side, suffix == std::string("-wal"));
    if (problem.empty()) continue;
    const fs::path target = fs::path(unusedAsideName(file, "damaged").string() + suffix);
    std::error_code ec;
    fs::rename(side, target, ec);
    if (ec) {
      report.problem += (report.problem.empty() ? "" : "; ") + ("'" + side.string() + "' is " + problem +
                                                                " and could not be kept aside (" + ec.message() + ")");
      continue;
    }
    note(report, target, "'" + side.string() + "' is " + problem + ": kept aside");
  }
}

// A store that is a link is read where it points and never written there: the link is kept aside
// and what it held comes back as the values of a store of the folder's own.
std::unique_ptr<KeyValueStore> takeLinkedStore(const fs::path& file, StoreOpenReport& report) {
  std::error_code ec;
  const fs::path target = fs::canonical(file, ec);
  std::unique_ptr<KeyValueStore> linked;
  std::string why = "it points nowhere";
  if (!ec) {
    for (const auto access : {KeyValueStore::Access::ReadSnapshot, KeyValueStore::Access::Salvage}) {
      try {
        linked = std::make_unique<KeyValueStore>(target, access);
        break;
      } catch (const StorageError& e) {
        why = e.what();
      }
    }
  }
  const fs::path aside = unusedAsideName(file, "link");
  fs::rename(file, aside, ec);
  if (ec) {
    // Left in place, so it is only ever read.
    report.outcome = StoreOpenReport::Outcome::ReadOnly;
    report.problem = "'" + file.string() + "' is a link that cannot be moved aside (" + ec.message() +
                     "): read, not written";
    return linked ? std::move(linked) : KeyValueStore::inMemory(report.problem, file);
  }
  report.keptAside = aside;
  if (linked) {
    report.outcome = StoreOpenReport::Outcome::Repaired;
    report.problem = "'" + file.string() + "' was a link to '" + target.string() +
                     "': its values now live in a store of the data folder's own";
  } else {
    report.outcome = StoreOpenReport::Outcome::Replaced;
    report.problem = "'" + file.string() + "' was a link to a store that cannot be read: " + why;
  }
  return linked;
}

// Values no run of the game can have written are taken out (they read as absent), once the store
// as found is kept aside; when no copy can be made they stay, and the readers' checks ignore them.
void removeRefusedValues(KeyValueStore& store, const StoredValueCheck& check, StoreOpenReport& report) {
  std::vector<std::string> refused;
  std::string reasons;
  for (const auto& key : store.keys()) {
    const std::string why = check(store, key);
    if (why.empty()) continue;
    refused.push_back(key);
    reasons += (reasons.empty() ? "" : ", ") + why;
  }
  if (refused.empty()) return;
  const fs::path aside = unusedAsideName(store.file(), "damaged");
  try {
    store.copyTo(aside);
  } catch (const StorageError& e) {
    report.problem += (report.problem.empty() ? "" : "; ") +
                      ("values no game can reach (" + reasons + ") are left in place: " + e.what());
    return;
  }
  store.transaction([&] {
    for (const auto& key : refused) store.deleteKey(key);
  });
  note(report, aside, "values no game can reach were taken out (" + reasons + ")");
}

}  // namespace

std::unique_ptr<KeyValueStore> StoreRecovery::open(const fs::path& dataDir, StoreOpenReport& report,
                                                   const std::string& folderProblem, const StoredValueCheck& check) {
  report = {};
  const fs::path file = dataDir.empty() ? fs::path() : KeyValueStore::fileIn(dataDir);
  const auto memoryOnly = [&](std::string problem) {
    report.outcome = StoreOpenReport::Outcome::MemoryOnly;
    report.problem = std::move(problem);
    return KeyValueStore::inMemory(report.problem, file);
  };
  if (dataDir.empty()) return memoryOnly(folderProblem.empty() ? "no data folder" : folderProblem);

  std::error_code ec;
  // Values from a store that cannot stay where it is (a link, a damaged file), for the new one.
  std::unique_ptr<KeyValueStore> carried;
  if (fs::is_symlink(fs::symlink_status(file, ec))) {
    carried = takeLinkedStore(file, report);
    if (report.outcome == StoreOpenReport::Outcome::ReadOnly) return carried;
  }
  keepStrangeSideFilesAside(file, report);

  // The carried values (but those the check refuses), or else the check's refusals, once the
  // store saves.
  const auto finish = [&](std::unique_ptr<KeyValueStore> store) {
    if (carried && store->persistent()) {
      std::string refused;
      store->transaction([&] {
        for (const auto& key : carried->keys()) {
          if (const std::string why = check ? check(*carried, key) : ""; !why.empty()) {
            refused += (refused.empty() ? "" : ", ") + why;
          } else if (carried->isString(key)) {
            store->setString(key, carried->getString(key));
          } else {
            store->setInt(key, carried->getInt(key));
          }
        }
      });
      if (!refused.empty()) report.problem += "; values no game can reach were left behind (" + refused + ")";
    } else if (check && store->persistent()) {
      removeRefusedValues(*store, check, report);
    }
    return store;
  };

  std::string problem;
  try {
    auto store = std::make_unique<KeyValueStore>(file);
    if (!store->persistent()) {
      report.outcome = StoreOpenReport::Outcome::ReadOnly;
      report.problem = store->notSavingReason();
    }
    return finish(std::move(store));
  } catch (const StorageError& e) {
    problem = e.what();
  }

  // Readable but not writable (a read-only file or folder): play on with what it holds.
  try {
    auto store = std::make_unique<KeyValueStore>(file, KeyValueStore::Access::ReadSnapshot);
    report.outcome = StoreOpenReport::Outcome::ReadOnly;
    report.problem = problem;
    return store;
  } catch (const StorageError&) {
  }

  // A file we may not even read is not ours to judge: it stays where it is.
  const auto status = fs::symlink_status(file, ec);
  if (fs::is_regular_file(status) && ::access(file.c_str(), R_OK) != 0) return memoryOnly(problem);

  // A store that fails its check often still reads row by row: what reads is kept.
  if (!carried) {
    try {
      carried = std::make_unique<KeyValueStore>(file, KeyValueStore::Access::Salvage);
      if (carried->keys().empty()) carried.reset();
    } catch (const StorageError&) {
    }
  }
  fs::path aside;
  if (!keepAside(file, aside)) return memoryOnly(problem + "; it could not be kept aside");
  try {
    auto store = std::make_unique<KeyValueStore>(file);
    report.outcome = carried ? StoreOpenReport::Outcome::Repaired : StoreOpenReport::Outcome::Replaced;
    report.keptAside = aside;
    report.problem += (report.problem.empty() ? "" : "; ") + problem;
    if (carried) report.problem += "; the values that could still be read were kept";
    return finish(std::move(store));
  } catch (const StorageError& e) {
    auto store = memoryOnly(e.what());
    report.keptAside = aside;
    return store;
  }
}

}  // namespace gf
