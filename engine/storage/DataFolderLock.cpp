#include "engine/storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>

#include "engine/storage/KeepAside.h"

namespace gf {

namespace fs = std::filesystem;

namespace {

constexpr auto kRetryEvery = std::chrono::milliseconds(100);
constexpr size_t kMaxOwnerText = 200;

// Never through a link, never waiting on a FIFO; read-only when the folder or file refuses writing.
int openLockFile(const fs::path& file) {
  constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
  if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) fd = ::open(file.c_str(), O_RDONLY | kFlags);
  return fd;
}

bool isRegular(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

std::string ownerIn(int fd) {
  char text[kMaxOwnerText + 1];
  const ssize_t n = ::pread(fd, text, kMaxOwnerText, 0);
  std::string owner(text, n > 0 ? static_cast<size_t>(n) : 0);
  if (const size_t end = owner.find('\n'); end != std::string::npos) owner.resize(end);
  return owner;
}

[[noreturn]] void failLockFile(const fs::path& file, const std::string& why) {
  throw StorageError("cannot lock data folder with '" + file.string() + "': " + why);
}

}  // namespace

DataFolderInUse::DataFolderInUse(const fs::path& folder, std::string owner)
    : StorageError("the data folder '" + folder.string() + "' is in use by " +
                   (owner.empty() ? std::string("another process") : owner) +
                   "; only one game or tool at a time can use it"),
      owner_(std::move(owner)) {}

std::unique_ptr<DataFolderLock> DataFolderLock::acquire(const fs::path& folder, const std::string& who,
                                                        std::chrono::milliseconds wait,
                                                        const std::function<void(const std::string&)>& waiting) {
  const fs::path file = folder / kFileName;
  int fd = openLockFile(file);
  if (fd >= 0 && !isRegular(fd)) {
    ::close(fd);
    fd = -1;
    errno = ELOOP;
  }
  if (fd < 0 && errno == ELOOP) {
    // A link or something else in the lock file's place: not ours to follow, so moved aside.
    std::error_code ec;
    fs::rename(file, unusedAsideName(file, "damaged"), ec);
    if (ec) failLockFile(file, "it is not a regular file and cannot be moved aside (" + ec.message() + ")");
    fd = openLockFile(file);
  }
  if (fd < 0) {
    // A folder that refuses the lock file refuses every save as well: there is nothing to guard.
    if (errno == EACCES || errno == EROFS || errno == EPERM || errno == ENOENT)
      return std::unique_ptr<DataFolderLock>(new DataFolderLock(-1));
    failLockFile(file, std::strerror(errno));
  }

  const auto deadline = std::chrono::steady_clock::now() + wait;
  bool told = false;
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) {
      const int err = errno;
      ::close(fd);
      failLockFile(file, std::strerror(err));
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      std::string owner = ownerIn(fd);
      ::close(fd);
      throw DataFolderInUse(folder, std::move(owner));
    }
    if (!told && waiting) waiting(ownerIn(fd));
    told = true;
    std::this_thread::sleep_for(kRetryEvery);
  }
  // Only for the messages of those that wait: the lock itself is the flock.
  const std::string line = who + " (process " + std::to_string(::getpid()) + ")\n";
  // A lock file that takes no text (opened read-only) still locks.
  if (::ftruncate(fd, 0) == 0) [[maybe_unused]]
    const ssize_t written = ::pwrite(fd, line.data(), line.size(), 0);
  return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace gf
