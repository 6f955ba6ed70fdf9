#pragma once
// Reports the build's list of outside SDKs to game analytics, once per application version. The
// list is the text resource "SdkReport-Android": a JSON object whose string "sdkDetails" holds the
// descriptions separated by ";".
#include <string>

namespace glassfall {

class SdkReporter {
 public:
  static void ReportSdks();
  // The "sdkDetails" string of the resource's JSON ("" when there is none).
  static std::string FromJson(const std::string& json);

  static constexpr const char* kResource = "settings/SdkReport-Android.json";
};

}  // namespace glassfall
