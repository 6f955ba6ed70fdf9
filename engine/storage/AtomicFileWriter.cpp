#include "engine/storage/AtomicFileWriter.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <system_error>

#include "engine/storage/FaultPoint.h"
#include "engine/storage/StorageError.h"

namespace gf {

namespace fs = std::filesystem;

namespace {

AtomicFileWriter::HalfWrittenHook& halfWrittenHook() {
  static AtomicFileWriter::HalfWrittenHook hook;
  return hook;
}

// ".NAME.tmp." prefix, then "PID.N": hidden, and the pid tells whether its writer still runs.
std::string tempPrefix(const fs::path& file) { return "." + file.filename().string() + ".tmp."; }

fs::path folderOf(const fs::path& file) {
  fs::path parent = file.parent_path();
  return parent.empty() ? fs::path(".") : parent;
}

[[noreturn]] void failErrno(std::string_view what, const fs::path& file, int err) {
  throw StorageError(std::string(what) + " '" + file.string() + "': " + std::strerror(err));
}

void writeAll(int fd, const char* data, size_t size, const fs::path& file) {
  while (size > 0) {
    FaultPoint::reach("file write");
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      failErrno("cannot write", file, errno);
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
}

// A rename is only durable once the folder's entry is on disk too.
void syncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  FaultPoint::reach("folder sync");
  const int rc = ::fsync(fd);
  const int err = errno;
  ::close(fd);
  // Some file systems cannot sync a folder; the data itself is already safe.
  if (rc != 0 && err != EINVAL && err != EROFS) failErrno("cannot sync folder", folder, err);
}

}  // namespace

void AtomicFileWriter::setHalfWrittenHookForTesting(HalfWrittenHook hook) { halfWrittenHook() = std::move(hook); }

bool AtomicFileWriter::isTempOf(const fs::path& file, const fs::path& candidate) {
  if (folderOf(file).lexically_normal() != folderOf(candidate).lexically_normal()) return false;
  return candidate.filename().string().starts_with(tempPrefix(file));
}

void AtomicFileWriter::removeStaleTemps(const fs::path& file) {
  const std::string prefix = tempPrefix(file);
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folderOf(file), ec)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix)) continue;
    long pid = 0;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    const auto [end, err] = std::from_chars(first, last, pid);
    // A temporary of a live writer (another thread, or the prefs tool) is still in use.
    const bool writerAlive = err == std::errc() && end != first && pid > 0 &&
                             (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
    if (!writerAlive) {
      FaultPoint::reach("file delete");
      fs::remove(entry.path(), ec);
    }
  }
}

void AtomicFileWriter::write(const fs::path& file, std::string_view contents) {
  static std::atomic<unsigned> counter{0};
  removeStaleTemps(file);

  const fs::path folder = folderOf(file);
  const fs::path temp = folder / (tempPrefix(file) + std::to_string(::getpid()) + "." + std::to_string(counter++));
  FaultPoint::reach("file create");
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) failErrno("cannot create temporary file for", file, errno);

  try {
    // Keep the permissions of the file being replaced.
    struct stat old {};
    if (::stat(file.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);

    // Plain write(2): there is no stdio buffer to flush, fsync alone puts the bytes on disk.
    const size_t half = contents.size() / 2;
    writeAll(fd, contents.data(), half, file);
    if (halfWrittenHook()) halfWrittenHook()(temp);
    writeAll(fd, contents.data() + half, contents.size() - half, file);
    FaultPoint::reach("file sync");
    if (::fsync(fd) != 0) failErrno("cannot flush", file, errno);
  } catch (...) {
    ::close(fd);
    ::unlink(temp.c_str());
    throw;
  }
  if (::close(fd) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    failErrno("cannot write", file, err);
  }
  FaultPoint::reach("file rename");
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    failErrno("cannot replace", file, err);
  }
  syncFolder(folder);
}

std::optional<std::string> tryReadWholeFile(const fs::path& file, std::size_t maxBytes, bool* cut) {
  if (cut) *cut = false;
  // Non-blocking, so a FIFO in the file's place cannot hold the open up until a writer comes.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return std::nullopt;
    failErrno("cannot read", file, errno);
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const int err = errno;
    ::close(fd);
    failErrno("cannot read", file, err);
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    throw StorageError("cannot read '" + file.string() + "': not a regular file");
  }
  std::string out;
  if (st.st_size > 0) out.reserve(static_cast<size_t>(std::min<std::uintmax_t>(st.st_size, maxBytes)));
  char buffer[65536];
  while (out.size() < maxBytes) {
    const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, maxBytes - out.size()));
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      failErrno("cannot read", file, err);
    }
    out.append(buffer, static_cast<size_t>(n));
  }
  // One byte more tells a file of exactly maxBytes from a longer one.
  if (out.size() == maxBytes && cut) {
    char extra;
    ssize_t n;
    while ((n = ::read(fd, &extra, 1)) < 0 && errno == EINTR) {
    }
    *cut = n > 0;
  }
  ::close(fd);
  return out;
}

std::string readWholeFile(const fs::path& file) {
  auto contents = tryReadWholeFile(file);
  if (!contents) failErrno("cannot read", file, ENOENT);
  return std::move(*contents);
}

}  // namespace gf
