#include "engine/storage/KeepAside.h"

#include <chrono>
#include <ctime>
#include <string>
#include <system_error>

namespace gf {

namespace fs = std::filesystem;

fs::path unusedAsideName(const fs::path& file, std::string_view label) {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  ::gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  const std::string base = file.stem().string() + "." + std::string(label) + "-" + stamp;
  const std::string extension = file.extension().string();
  std::error_code ec;
  for (int n = 1;; ++n) {
    fs::path candidate = file.parent_path() / (base + (n == 1 ? "" : "-" + std::to_string(n)) + extension);
    if (!fs::exists(fs::symlink_status(candidate, ec))) return candidate;
  }
}

}  // namespace gf
