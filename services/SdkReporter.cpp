#include "services/SdkReporter.h"

#include <nlohmann/json.hpp>

#include "core/PrefKeys.h"
#include "engine/resources/Resources.h"
#include "platform/GameAnalyticsService.h"
#include "services/AppVersion.h"

namespace glassfall {

std::string SdkReporter::FromJson(const std::string& json) {
  auto doc = nlohmann::json::parse(json, nullptr, false);
  if (!doc.is_object() || !doc.contains("sdkDetails") || !doc["sdkDetails"].is_string()) return {};
  return doc["sdkDetails"].get<std::string>();
}

void SdkReporter::ReportSdks() {
  const std::string version = applicationVersion();
  if (Keys::SdkDetailsEntry.get() == version) return;
  if (!gf::Resources::exists(kResource)) return;  // not written down: the next start tries again
  const std::string details = FromJson(gf::Resources::readText(kResource));
  size_t start = 0;
  while (start <= details.size()) {
    size_t end = details.find(';', start);
    if (end == std::string::npos) end = details.size();
    if (end > start) GameAnalytics::current().design(details.substr(start, end - start));
    start = end + 1;
  }
  Keys::SdkDetailsEntry.set(version);
}

}  // namespace glassfall
