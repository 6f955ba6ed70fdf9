// The outside services' costs on the main thread: one analytics record appended to its file, and
// laying out the consent window's main text in a language (done once when the window opens).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"
#include "platform/AnalyticsSink.h"
#include "services/consent/UserConsentLocalization.h"

namespace {

void BM_AnalyticsRecordToFile(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / "glassfall-bench-analytics";
  std::filesystem::remove_all(dir);
  glassfall::AnalyticsSink::setFolder(dir);
  auto& sink = glassfall::AnalyticsSink::service("game-analytics");
  for (auto _ : state) {
    sink.record({{"type", "progression"}, {"status", "start"}, {"parts", {"Level", "7"}}});
    if (sink.records().size() > 4096) sink.clear();  // memory stays flat over long runs
  }
  glassfall::AnalyticsSink::setFolder({});
  sink.clear();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_AnalyticsRecordToFile)->Unit(benchmark::kMicrosecond);

// The window's main text at a 540 x 960 screen: best fit between 13 and 22 pixels in 420 x 300.
void BM_ConsentTextLayout(benchmark::State& state, const char* code) {
  auto l = glassfall::UserConsentLocalization::load("consent/UserConsentLocalization.json");
  l.selectLanguage(code);
  const std::string text = l.description("Glassfall Studio");
  gf::TextStyle style;
  for (auto _ : state) {
    style.pixelSize = gf::TextLayout::bestFitSize(text, style, 420, 300, 13, 22, true);
    benchmark::DoNotOptimize(gf::TextLayout::layout(text, style, 420));
  }
}
BENCHMARK_CAPTURE(BM_ConsentTextLayout, English, "en-us")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ConsentTextLayout, Arabic, "ar")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ConsentTextLayout, Hindi, "hi")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ConsentTextLayout, Thai, "th")->Unit(benchmark::kMillisecond);

}  // namespace
