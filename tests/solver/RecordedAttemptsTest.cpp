// The engine may be made faster, never different: a sample of attempts (hand-made, generated and
// piece levels; recorded solutions, shifted drops, waits, a drop that leaves balls over; several
// seeds; both phones' wine) must end in exactly the state that was recorded, down to the last
// bit of every body's position, angle and velocity (the state digest), with the same outcome and
// touches. The levels are copies kept here, so a re-proven shipped level does not move the
// reference. After a deliberate change of the game's physics or rules, record afresh with
//   GLASSFALL_RECORD_ATTEMPTS=1 build/release/tests/glassfall_tests --gtest_filter='RecordedAttempts*'
// and say in the commit that every level must be proven again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "solver/LevelLab.h"

namespace {

using glassfall::AttemptOutcome;
using glassfall::AttemptSpec;
using glassfall::LevelLab;
using nlohmann::json;

const std::string kFolder = std::string(GLASSFALL_TESTS_DIR) + "/solver/recorded/";

struct Case {
  std::string file;  // in kFolder
  int memoryMB = LevelLab::kRatedMemoryMB;
  std::string name() const {
    std::string n = "Level" + file.substr(6, 3);
    return memoryMB == LevelLab::kRatedMemoryMB ? n : n + "SmallPhone";
  }
  std::string resultsFile() const { return kFolder + "attempts_" + name() + ".json"; }
};

const std::vector<Case>& cases() {
  static const std::vector<Case> list = [] {
    std::vector<Case> out;
    for (const char* n :
         {"002", "003", "007", "009", "010", "016", "024", "031", "032", "033", "034", "036", "038", "040"})
      out.push_back({std::string("level_") + n + ".json"});
    out.push_back({"level_010.json", LevelLab::kSmallPhoneMemoryMB});
    return out;
  }();
  return list;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) return {};
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The attempts of a level: its solution on two seeds, the solution with its first drop moved,
// a spread of drops with a wait, and one far drop that leaves the other balls over.
std::vector<AttemptSpec> attemptsFor(const LevelLab& lab) {
  const auto& info = lab.info();
  std::vector<glassfall::Drop> solution;
  for (const auto& d : info.solution) solution.push_back({d.x, d.wait});
  std::vector<AttemptSpec> out = {{solution, 1, 12}, {solution, 7, 12}};
  auto moved = solution;
  if (!moved.empty()) moved[0].x += 0.31f;
  out.push_back({moved, 2, 12});
  std::vector<glassfall::Drop> spread;
  const float xs[] = {-1.05f, 0.8f, 0.2f, -0.4f};
  for (int i = 0; i < std::min(info.numberOfBall, 4); ++i) spread.push_back({xs[i], i == 1 ? 0.45f : 0.0f});
  out.push_back({spread, 3, 12});
  out.push_back({{{1.7f}}, 4, 12});
  return out;
}

json toJson(const AttemptSpec& spec, const AttemptOutcome& o) {
  json drops = json::array();
  for (const auto& d : spec.drops) drops.push_back({{"x", d.x}, {"wait", d.wait}});
  char digest[24];
  std::snprintf(digest, sizeof digest, "%016llx", (unsigned long long)o.digest);
  return {{"drops", drops},          {"seed", spec.seed},    {"won", o.won},         {"lost", o.lost},
          {"balls", o.ballsDropped}, {"stars", o.stars},     {"seconds", o.seconds}, {"glasses", o.glasses},
          {"broken", o.broken},      {"settled", o.settled}, {"touched", o.touched}, {"digest", digest}};
}

AttemptSpec specOf(const json& j) {
  AttemptSpec s;
  for (const auto& d : j.at("drops")) s.drops.push_back({d.at("x").get<float>(), d.at("wait").get<float>()});
  s.seed = j.at("seed").get<uint64_t>();
  return s;
}

class RecordedAttemptsTest : public ::testing::TestWithParam<Case> {};

TEST_P(RecordedAttemptsTest, EndInTheRecordedState) {
  const Case& c = GetParam();
  const std::string text = readFile(kFolder + c.file);
  ASSERT_FALSE(text.empty()) << "cannot read " << kFolder + c.file;
  LevelLab lab(text, "levels/" + c.file, c.memoryMB);

  if (std::getenv("GLASSFALL_RECORD_ATTEMPTS")) {
    const auto specs = attemptsFor(lab);
    const auto outcomes = lab.run(specs, 2);
    json out = json::array();
    for (size_t i = 0; i < specs.size(); ++i) {
      ASSERT_EQ(outcomes[i].error, "");
      out.push_back(toJson(specs[i], outcomes[i]));
    }
    std::ofstream(c.resultsFile()) << out.dump(1) << "\n";
    GTEST_SKIP() << "recorded " << c.resultsFile();
  }

  const json recorded = json::parse(readFile(c.resultsFile()), nullptr, false);
  ASSERT_TRUE(recorded.is_array() && !recorded.empty()) << "no recorded attempts in " << c.resultsFile();
  std::vector<AttemptSpec> specs;
  for (const json& r : recorded) specs.push_back(specOf(r));
  const auto outcomes = lab.run(specs, 2);
  for (size_t i = 0; i < specs.size(); ++i) {
    EXPECT_EQ(outcomes[i].error, "");
    EXPECT_EQ(toJson(specs[i], outcomes[i]).dump(), recorded[i].dump()) << c.name() << ", attempt " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Sample, RecordedAttemptsTest, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& param) { return param.param.name(); });

}  // namespace
