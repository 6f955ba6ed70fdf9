#include "platform/DeviceInfo.h"

#include <SDL.h>

#include <unistd.h>
#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace glassfall {

namespace {
std::optional<int> memoryOverride;
std::optional<std::string> localeOverride;
bool offline = false;
}  // namespace

int DeviceInfo::systemMemorySize() {
  if (memoryOverride) return *memoryOverride;
  long pages = sysconf(_SC_PHYS_PAGES);
  long pageSize = sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || pageSize <= 0) return 4096;  // unknown: count as a capable device
  return static_cast<int>((static_cast<long long>(pages) * pageSize) / (1024 * 1024));
}

std::string DeviceInfo::localeCodeFrom(const std::string& posixLocale) {
  std::string s = posixLocale.substr(0, posixLocale.find_first_of(".@"));
  if (s == "C" || s == "POSIX") return {};
  std::string out;
  int parts = 1;
  for (char c : s) {
    if (c == '_' || c == '-') {
      if (++parts > 2) break;  // language and country only
      out += '-';
    } else if (std::isalnum(static_cast<unsigned char>(c))) {
      out += char(std::tolower(static_cast<unsigned char>(c)));
    } else {
      return {};  // not a locale name
    }
  }
  if (!out.empty() && out.back() == '-') out.pop_back();
  return out;
}

std::string DeviceInfo::localeCode() {
  if (localeOverride) return localeCodeFrom(*localeOverride);
  // POSIX order: the first of these that is set decides, even when it says "C".
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (v && v[0]) return localeCodeFrom(v);
  }
  return {};
}

std::string DeviceInfo::language() {
  std::string code = localeCode();
  code = code.substr(0, code.find('-'));
  return code.empty() ? "en" : code;
}

std::string DeviceInfo::canonicalLanguage(const std::string& language) {
  if (language == "iw") return "he";
  if (language == "in") return "id";
  if (language == "ji") return "yi";
  return language;
}

void DeviceInfo::keepScreenOn() { SDL_DisableScreenSaver(); }
void DeviceInfo::overrideLocale(std::optional<std::string> code) { localeOverride = std::move(code); }

bool DeviceInfo::internetReachable() { return !offline; }
void DeviceInfo::overrideMemory(std::optional<int> megabytes) { memoryOverride = megabytes; }
void DeviceInfo::setOffline(bool value) { offline = value; }

}  // namespace glassfall
