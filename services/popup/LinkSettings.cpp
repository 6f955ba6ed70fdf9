#include "services/popup/LinkSettings.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace glassfall {

namespace {

std::optional<std::map<std::string, std::string, std::less<>>>& cache() {
  static std::optional<std::map<std::string, std::string, std::less<>>> table;
  return table;
}

const std::map<std::string, std::string, std::less<>>& table() {
  auto& t = cache();
  if (t) return *t;
  t.emplace();
  try {
    if (!gf::Resources::exists(LinkSettings::kFile)) return *t;
    auto doc = nlohmann::json::parse(gf::Resources::readText(LinkSettings::kFile), nullptr, false);
    if (!doc.is_object()) {
      GF_LOG("links: %s is not a JSON object", std::string(LinkSettings::kFile).c_str());
      return *t;
    }
    for (auto& [key, value] : doc.items())
      if (value.is_string()) t->emplace(key, value.get<std::string>());  // anything else is ignored
  } catch (const std::exception&) {
    // An unreadable table leaves every address empty: nothing opens, nothing crashes.
  }
  return *t;
}

std::string raw(std::string_view name) {
  if (const char* v = std::getenv(LinkSettings::environmentName(name).c_str())) return v;
  const auto& t = table();
  auto it = t.find(name);
  return it == t.end() ? std::string() : it->second;
}

}  // namespace

std::string LinkSettings::environmentName(std::string_view name) {
  std::string out = "GLASSFALL_LINK_";
  for (char c : name) out += char(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

std::string LinkSettings::get(std::string_view name) {
  std::string value = raw(name);
  static constexpr std::string_view placeholder = "{packageIdentifier}";
  if (name == "packageIdentifier") return value;
  const std::string id = raw("packageIdentifier");
  for (size_t at = value.find(placeholder); at != std::string::npos; at = value.find(placeholder, at + id.size()))
    value.replace(at, placeholder.size(), id);
  return value;
}

void LinkSettings::reload() { cache().reset(); }

}  // namespace glassfall
