#pragma once
// Where analytics records go: one sink per outside service. Each record is kept in memory (tests
// read it back) and appended as one JSON line to <data folder>/analytics/<service>.jsonl, the
// line stamped with the UTC time it was sent ("at").
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace glassfall {

class AnalyticsSink {
 public:
  static AnalyticsSink& service(const std::string& name);  // "game-analytics", "app-analytics" ...
  // Folder for the files; empty keeps records in memory only (the default).
  static void setFolder(const std::filesystem::path& dataDir);
  static void clearAll();

  void record(nlohmann::json entry);
  const std::vector<nlohmann::json>& records() const { return records_; }
  void clear() { records_.clear(); }
  const std::string& name() const { return name_; }

 private:
  explicit AnalyticsSink(std::string name) : name_(std::move(name)) {}
  std::string name_;
  std::vector<nlohmann::json> records_;
};

}  // namespace glassfall
