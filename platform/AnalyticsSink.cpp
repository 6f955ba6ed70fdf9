#include "platform/AnalyticsSink.h"

#include <fstream>
#include <map>
#include <memory>

namespace glassfall {

namespace {
std::map<std::string, std::unique_ptr<AnalyticsSink>>& sinks() {
  static std::map<std::string, std::unique_ptr<AnalyticsSink>> all;
  return all;
}
std::filesystem::path& folder() {
  static std::filesystem::path f;
  return f;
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
    std::ofstream out(folder() / (name_ + ".jsonl"), std::ios::app);
    if (out) out << entry.dump() << '\n';  // analytics are best effort: a full disk loses only records
  }
  records_.push_back(std::move(entry));
}

}  // namespace glassfall
