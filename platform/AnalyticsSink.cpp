#include "platform/AnalyticsSink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>

namespace glassfall {

namespace {
std::map<std::string, std::unique_ptr<AnalyticsSink>>& sinks() {
  static std::map<std::string, std::unique_ptr<AnalyticsSink>> all;
  return all;
}
// "2026-12-24T11:42:05.123Z"
std::string utcNow() {
  auto now = std::chrono::system_clock::now();
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[96];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, int(ms));
  return text;
}

std::filesystem::path& folder() {
  static std::filesystem::path f;
  return f;
}

// Never through a link out of the data folder (the folder or the file replaced by one), and
// never waiting on a FIFO in the file's place.
void appendLine(const std::filesystem::path& dir, const std::string& name, const std::string& line) {
  const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (dirFd < 0) return;
  const int fd =
      ::openat(dirFd, name.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  ::close(dirFd);
  if (fd < 0) return;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) [[maybe_unused]]
    const ssize_t n = ::write(fd, line.data(), line.size());
  ::close(fd);
}
}  // namespace

AnalyticsSink& AnalyticsSink::service(const std::string& name) {
  auto& slot = sinks()[name];
  if (!slot) slot.reset(new AnalyticsSink(name));
  return *slot;
}

void AnalyticsSink::setFolder(const std::filesystem::path& dataDir) {
  folder() = dataDir.empty() ? std::filesystem::path() : dataDir / "analytics";
}

void AnalyticsSink::clearAll() {
  for (auto& [n, s] : sinks()) s->clear();
}

void AnalyticsSink::record(nlohmann::json entry) {
  if (!folder().empty()) {
    std::error_code ec;
    std::filesystem::create_directories(folder(), ec);
    nlohmann::json line = entry;
    line["at"] = utcNow();  // when it was sent, as a service would stamp it; not kept in memory
    // Analytics are best effort: a full disk, or a link in the folder's place, loses only records.
    appendLine(folder(), name_ + ".jsonl", line.dump() + '\n');
  }
  records_.push_back(std::move(entry));
}

}  // namespace glassfall
