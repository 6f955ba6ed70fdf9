#include "engine/storage/SqliteSeamVfs.h"

#include <sqlite3.h>

#include <mutex>

#include "engine/storage/FaultPoint.h"

namespace gf {

namespace {

constexpr const char* kName = "gf-seam";

sqlite3_vfs* root = nullptr;
sqlite3_vfs seamVfs;
sqlite3_io_methods seamMethods;

struct SeamFile {
  sqlite3_file base;
  sqlite3_file* real;
};

sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<SeamFile*>(f)->real; }

int seamClose(sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); }
int seamRead(sqlite3_file* f, void* out, int n, sqlite3_int64 at) {
  return real(f)->pMethods->xRead(real(f), out, n, at);
}
int seamWrite(sqlite3_file* f, const void* in, int n, sqlite3_int64 at) {
  FaultPoint::reach("store write");
  return real(f)->pMethods->xWrite(real(f), in, n, at);
}
int seamTruncate(sqlite3_file* f, sqlite3_int64 size) {
  FaultPoint::reach("store truncate");
  return real(f)->pMethods->xTruncate(real(f), size);
}
int seamSync(sqlite3_file* f, int flags) {
  FaultPoint::reach("store sync");
  return real(f)->pMethods->xSync(real(f), flags);
}
int seamFileSize(sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); }
int seamLock(sqlite3_file* f, int level) { return real(f)->pMethods->xLock(real(f), level); }
int seamUnlock(sqlite3_file* f, int level) { return real(f)->pMethods->xUnlock(real(f), level); }
int seamCheckReservedLock(sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); }
int seamFileControl(sqlite3_file* f, int op, void* arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); }
int seamSectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int seamDeviceCharacteristics(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }
int seamShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  return real(f)->pMethods->xShmMap(real(f), page, size, extend, out);
}
int seamShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void seamShmBarrier(sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); }
int seamShmUnmap(sqlite3_file* f, int deleteFlag) { return real(f)->pMethods->xShmUnmap(real(f), deleteFlag); }
int seamFetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
  return real(f)->pMethods->xFetch(real(f), at, n, out);
}
int seamUnfetch(sqlite3_file* f, sqlite3_int64 at, void* p) { return real(f)->pMethods->xUnfetch(real(f), at, p); }

int seamOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  auto* seam = reinterpret_cast<SeamFile*>(f);
  seam->real = reinterpret_cast<sqlite3_file*>(seam + 1);
  seam->base.pMethods = nullptr;
  if (flags & SQLITE_OPEN_CREATE) FaultPoint::reach("store open");
  const int rc = root->xOpen(root, name, seam->real, flags, outFlags);
  if (seam->real->pMethods) {
    // Methods older than the ones forwarded here would be called through missing slots.
    if (seam->real->pMethods->iVersion < seamMethods.iVersion) {
      seam->real->pMethods->xClose(seam->real);
      return SQLITE_CANTOPEN;
    }
    seam->base.pMethods = &seamMethods;
  }
  return rc;
}

int seamDelete(sqlite3_vfs*, const char* name, int syncDir) {
  FaultPoint::reach("store delete");
  return root->xDelete(root, name, syncDir);
}

void install() {
  root = sqlite3_vfs_find(nullptr);
  if (!root) return;
  seamMethods = {};
  seamMethods.iVersion = 3;
  seamMethods.xClose = seamClose;
  seamMethods.xRead = seamRead;
  seamMethods.xWrite = seamWrite;
  seamMethods.xTruncate = seamTruncate;
  seamMethods.xSync = seamSync;
  seamMethods.xFileSize = seamFileSize;
  seamMethods.xLock = seamLock;
  seamMethods.xUnlock = seamUnlock;
  seamMethods.xCheckReservedLock = seamCheckReservedLock;
  seamMethods.xFileControl = seamFileControl;
  seamMethods.xSectorSize = seamSectorSize;
  seamMethods.xDeviceCharacteristics = seamDeviceCharacteristics;
  seamMethods.xShmMap = seamShmMap;
  seamMethods.xShmLock = seamShmLock;
  seamMethods.xShmBarrier = seamShmBarrier;
  seamMethods.xShmUnmap = seamShmUnmap;
  seamMethods.xFetch = seamFetch;
  seamMethods.xUnfetch = seamUnfetch;

  // Everything else (paths, access, time, randomness) is the default VFS's own, with its data.
  seamVfs = *root;
  seamVfs.pNext = nullptr;
  seamVfs.zName = kName;
  seamVfs.szOsFile = static_cast<int>(sizeof(SeamFile)) + root->szOsFile;
  seamVfs.xOpen = seamOpen;
  seamVfs.xDelete = seamDelete;
  if (sqlite3_vfs_register(&seamVfs, 0) != SQLITE_OK) root = nullptr;
}

}  // namespace

const char* sqliteSeamVfsName() {
  static std::once_flag once;
  std::call_once(once, install);
  return root ? kName : nullptr;
}

}  // namespace gf
