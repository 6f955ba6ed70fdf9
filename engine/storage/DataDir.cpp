#include "engine/storage/DataDir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "engine/storage/StorageError.h"

namespace gf {

namespace fs = std::filesystem;

DataDir::Environment DataDir::Environment::fromProcess() {
  Environment env;
  if (const char* v = std::getenv("XDG_DATA_HOME")) env.xdgDataHome = v;
  if (const char* v = std::getenv("HOME")) env.home = v;
  if (env.home.empty())
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) env.home = pw->pw_dir;
  return env;
}

fs::path DataDir::resolve(const std::string& folder, const std::string& overrideDir, const Environment& env) {
  // Made absolute so a later change of the working folder cannot move the data.
  if (!overrideDir.empty()) return fs::absolute(overrideDir).lexically_normal();
  // The base-directory convention says a relative XDG_DATA_HOME is invalid and must be ignored.
  const fs::path xdg(env.xdgDataHome);
  if (!xdg.empty() && xdg.is_absolute()) return (xdg / folder).lexically_normal();
  if (env.home.empty())
    throw StorageError("cannot find the data folder: neither XDG_DATA_HOME nor HOME is set; use --data-dir");
  return (fs::path(env.home) / ".local" / "share" / folder).lexically_normal();
}

fs::path DataDir::ensure(const std::string& folder, const std::string& overrideDir) {
  fs::path dir = resolve(folder, overrideDir, Environment::fromProcess());
  create(dir);
  return dir;
}

void DataDir::create(const fs::path& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (!ec && !fs::is_directory(dir, ec) && !ec) ec = std::make_error_code(std::errc::not_a_directory);
  if (ec) throw StorageError("cannot create data folder '" + dir.string() + "': " + ec.message());
}

}  // namespace gf
