#pragma once
// A settings table read from one JSON file of the assets, with an environment override per entry:
// an entry's dotted path ("mediation.fillShare") in upper case with dots as underscores, after the
// table's prefix (GLASSFALL_SERVICE_MEDIATION_FILLSHARE=0.5). An override is read as JSON when it
// parses (numbers, true, lists) and as a plain string otherwise. Tests set entries in memory.
//
//   SettingsFile services{"settings/services.json", "GLASSFALL_SERVICE_"};
//   double share = services.number("mediation.fillShare", 1.0);
//
// A missing or unreadable file reads as empty, so every lookup gives its default.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace glassfall {

class SettingsFile {
 public:
  SettingsFile(std::string file, std::string environmentPrefix);

  // The entry at a dotted path: the override, the environment, then the file; null when absent.
  nlohmann::json get(std::string_view path) const;
  double number(std::string_view path, double fallback) const;
  std::string string(std::string_view path, std::string_view fallback = {}) const;
  bool flag(std::string_view path, bool fallback) const;

  // Replaces one entry for this run (tests); clearOverrides() lifts them all.
  void set(std::string_view path, nlohmann::json value);
  void clearOverrides();
  // Reads the file again on the next lookup.
  void reload();

  // "mediation.fillShare" -> "<prefix>MEDIATION_FILLSHARE".
  std::string environmentName(std::string_view path) const;
  const std::string& file() const { return file_; }

 private:
  const nlohmann::json& document() const;
  std::string file_, prefix_;
  mutable bool loaded_ = false;
  mutable nlohmann::json document_;
  nlohmann::json overrides_ = nlohmann::json::object();
};

// The outside services' settings: advert units, keys, the simulated network's behaviour.
SettingsFile& serviceSettings();

}  // namespace glassfall
