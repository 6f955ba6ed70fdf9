#include "platform/SettingsFile.h"

#include <cctype>
#include <cstdlib>

#include "engine/resources/Resources.h"

namespace glassfall {

namespace {
const nlohmann::json kNull;

// The value at a dotted path inside `doc`, or null.
const nlohmann::json* walk(const nlohmann::json& doc, std::string_view path) {
  const nlohmann::json* at = &doc;
  size_t start = 0;
  while (start <= path.size()) {
    size_t dot = path.find('.', start);
    std::string key(path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (!at->is_object() || !at->contains(key)) return nullptr;
    at = &(*at)[key];
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return at;
}
}  // namespace

SettingsFile::SettingsFile(std::string file, std::string environmentPrefix)
    : file_(std::move(file)), prefix_(std::move(environmentPrefix)) {}

const nlohmann::json& SettingsFile::document() const {
  if (loaded_) return document_;
  loaded_ = true;
  document_ = nlohmann::json::object();
  try {
    if (gf::Resources::exists(file_)) {
      auto doc = nlohmann::json::parse(gf::Resources::readText(file_), nullptr, false);
      if (doc.is_object())
        document_ = std::move(doc);
      else
        std::fprintf(stderr, "glassfall: %s is not a JSON object; its defaults apply\n", file_.c_str());
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "glassfall: %s: %s; its defaults apply\n", file_.c_str(), e.what());
  }
  return document_;
}

std::string SettingsFile::environmentName(std::string_view path) const {
  std::string out = prefix_;
  for (char c : path) out += c == '.' ? '_' : char(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

nlohmann::json SettingsFile::get(std::string_view path) const {
  if (auto it = overrides_.find(std::string(path)); it != overrides_.end()) return *it;
  if (const char* env = std::getenv(environmentName(path).c_str())) {
    auto parsed = nlohmann::json::parse(env, nullptr, false);
    return parsed.is_discarded() ? nlohmann::json(env) : parsed;
  }
  const nlohmann::json* at = walk(document(), path);
  return at ? *at : kNull;
}

double SettingsFile::number(std::string_view path, double fallback) const {
  nlohmann::json v = get(path);
  return v.is_number() ? v.get<double>() : fallback;
}

std::string SettingsFile::string(std::string_view path, std::string_view fallback) const {
  nlohmann::json v = get(path);
  return v.is_string() ? v.get<std::string>() : std::string(fallback);
}

bool SettingsFile::flag(std::string_view path, bool fallback) const {
  nlohmann::json v = get(path);
  return v.is_boolean() ? v.get<bool>() : fallback;
}

void SettingsFile::set(std::string_view path, nlohmann::json value) {
  overrides_[std::string(path)] = std::move(value);
}
void SettingsFile::clearOverrides() { overrides_ = nlohmann::json::object(); }
void SettingsFile::reload() { loaded_ = false; }

SettingsFile& serviceSettings() {
  static SettingsFile settings{"settings/services.json", "GLASSFALL_SERVICE_"};
  return settings;
}

}  // namespace glassfall
